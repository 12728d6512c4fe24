#include <gtest/gtest.h>

#include "platform/core/Peer.h"

namespace peertest {

struct Referee {
    static inline Referee* share = nullptr;
    int whistles = 0;
};

struct Striker {
    static inline Striker* share = nullptr;
};

// A peer that keeps its live instance under another name, as the computer shooter does.
struct ComputerStriker : Striker {
    static inline ComputerStriker* shareAI = nullptr;
};

}  // namespace peertest

using peertest::ComputerStriker;
using peertest::Referee;
using peertest::Striker;

TEST(PeerTest, GivesTheLiveInstance) {
    Referee referee;
    Referee::share = &referee;
    vx::peer<Referee>().whistles = 3;
    EXPECT_EQ(&vx::peer<Referee>(), &referee);
    EXPECT_EQ(referee.whistles, 3);
    Referee::share = nullptr;

    ComputerStriker computer;
    ComputerStriker::shareAI = &computer;
    EXPECT_EQ(&vx::peer<ComputerStriker>(), &computer);
    ComputerStriker::shareAI = nullptr;
}

TEST(PeerTest, NamesTheClass) {
    EXPECT_EQ(vx::detail::typeName<Referee>(), "peertest::Referee");
}

// A death test runs its statement in a child process, so a build without processes (the
// browser's) has none.
#if GTEST_HAS_DEATH_TEST
TEST(PeerTest, AMissingPeerStopsTheGameWithItsClassName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Referee::share = nullptr;
    ComputerStriker::shareAI = nullptr;
    Striker striker;
    Striker::share = &striker;  // the plain share is set; the computer's own is not
    EXPECT_DEATH(vx::peer<Referee>(), "Missing peer: the code here needs a live peertest::Referee and the scene has none");
    EXPECT_DEATH(vx::peer<ComputerStriker>(), "needs a live peertest::ComputerStriker and");
    Striker::share = nullptr;
}
#endif
