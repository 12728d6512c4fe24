#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/Ping.h"

// Loopback always answers, by an echo reply or a refused connection; the wait is generous so a busy
// machine cannot fail the test, and the test never depends on how fast the answer comes.
TEST(Ping, LoopbackAnswers) {
    for (const char* address : {"127.0.0.1", "::1"}) {
        vx::Ping ping(address);
        const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ping.done() && std::chrono::steady_clock::now() < give)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(ping.done()) << address << (ping.viaIcmp() ? " (ICMP)" : " (TCP)");
    }
}

TEST(Ping, ANameIsNeverLookedUp) {
    for (const char* address : {"localhost", "dns.example", "", "127.0.0.1; reboot"}) {
        vx::Ping ping(address);
        EXPECT_FALSE(ping.done()) << address;
        EXPECT_TRUE(ping.failed()) << address;
    }
}
