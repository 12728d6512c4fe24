#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RecordingClipboard.h"
#include "platform/services/RecordingScreenCapture.h"
#include "shell/ShareClick.h"
#include "shell/ZoltSettings.h"
#include "tournament/MainManager.h"

TEST(ShareClick, FillsEveryPlaceholderAndLeavesTheRestAlone) {
    const std::string link = "https://store.test/app?id=1";
    struct Row {
        std::string text;
        std::int64_t score;
        std::string shared;
    };
    // Repeated placeholders are all filled: with score 7, "[POINT][POINT]" gives "77". Lower case
    // or a missing bracket is no placeholder and stays as text. 5000000000 does not fit in 32
    // bits, so the score has to stay 64 bits wide all the way.
    const Row rows[] = {
        {"I got [POINT] points in VALDORIX! [LINK]", 1250, "I got 1250 points in VALDORIX! " + link},
        {"I got [POINT] points in VALDORIX! [LINK]", 0, "I got 0 points in VALDORIX! " + link},
        {"[POINT][POINT] [LINK] [LINK]", 7, "77 " + link + " " + link},
        {"No placeholders at all", 99, "No placeholders at all"},
        {"Only a score: [POINT]", 5000000000LL, "Only a score: 5000000000"},
        {"[point] [LINK", 3, "[point] [LINK"},
        {"", 3, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(ShareClick::fillMessage(r.text, r.score, link), r.shared) << r.text;
    // A link that itself holds a placeholder is put in as it is, never replaced again.
    EXPECT_EQ(ShareClick::fillMessage("[LINK]", 1, "https://x.test/[POINT]"), "https://x.test/[POINT]");
}

TEST(ShareClick, SharesThePictureAndTheMessageThenReportsClosed) {
    vx::Runtime rt;
    vx::LogCapture log;
    ZoltSettings::current().storePageUrl = "https://store.test/valdorix";
    auto clipboard = std::make_unique<vx::RecordingClipboard>();
    auto capture = std::make_unique<vx::RecordingScreenCapture>();
    vx::RecordingClipboard& copied = *clipboard;
    vx::RecordingScreenCapture& pictures = *capture;
    // The answer every capture gets until it is changed: success, the path of the picture, and the
    // reason for a failure.
    pictures.answer = {true, "/pictures/valdorix/valdorix-20260101-120000.png", ""};
    vx::DeviceServices::current().setClipboard(std::move(clipboard));
    vx::DeviceServices::current().setScreenCapture(std::move(capture));
    MainManager::Instance().strShare = "I got [POINT] points in VALDORIX! [LINK]";
    MainManager::Instance().iScore = 0;
    std::vector<std::string> traced;
    // The event is static and the handler writes to a local list, so it must be removed before the
    // test ends.
    const auto token = ShareClick::EventShare.add([&](const std::string& text) { traced.push_back(text); });

    ShareClick& share = vx::GameObject::create("btn_share").addComponent<ShareClick>();
    rt.tick(1.0f / 60.0f);
    share.OnClick();
    const std::string message = "I got 0 points in VALDORIX! https://store.test/valdorix";
    EXPECT_EQ(pictures.requests, 1);
    EXPECT_EQ(copied.texts, (std::vector<std::string>{message}));
    EXPECT_EQ(traced, (std::vector<std::string>{message}));
    EXPECT_NE(share.note().find("/pictures/valdorix/valdorix-20260101-120000.png"), std::string::npos);
    const auto& lines = log.lines();
    const auto at = std::find(lines.begin(), lines.end(), "Share Click");
    ASSERT_NE(at, lines.end());
    // Two lines after the found one are read below; the assertion stops the test before it could
    // read past the end of the log.
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], "Finished sharing");
    EXPECT_EQ(at[2], "Share Result = CLOSED");
    // The note goes after a few seconds, paused game or not.
    rt.time().timeScale = 0.0f;
    // Runs half a second, 30 frames, past the note's time. With the time scale at 0 scaled time
    // stands still, so the note has to count unscaled time to go away.
    for (int i = 0; i < 60 * (ShareClick::kNoteSeconds + 0.5f); ++i) rt.tick(1.0f / 60.0f);
    EXPECT_EQ(share.note(), "");

    // Without a picture the message is still copied, and the note says why there is none.
    pictures.answer = {false, "", "the disk is full"};
    share.OnClick();
    // One message from each click: a failed picture must not hold back the copy.
    EXPECT_EQ(copied.texts.size(), 2u);
    EXPECT_NE(share.note().find("the disk is full"), std::string::npos);
    ShareClick::EventShare.remove(token);
    ZoltSettings::current() = ZoltSettings{};
}

TEST(ShareClick, CarriesTheLastTournamentsScoreElseTheBestScore) {
    vx::Runtime rt;
    // Stored before the first frame, so the manager starts with a best score already there.
    vx::Settings::setInt("HIGHSCORE", 1200);
    auto clipboard = std::make_unique<vx::RecordingClipboard>();
    vx::RecordingClipboard& copied = *clipboard;
    vx::DeviceServices::current().setClipboard(std::move(clipboard));
    vx::DeviceServices::current().setScreenCapture(std::make_unique<vx::RecordingScreenCapture>());
    ShareClick& share = vx::GameObject::create("btn_share").addComponent<ShareClick>();
    rt.tick(1.0f / 60.0f);  // the manager's start: a new tournament at the title, score 0
    MainManager& m = MainManager::Instance();
    m.strShare = "I got [POINT] points in VALDORIX!";
    share.OnClick();  // nothing played since the start: the best score
    // 850 is below the best score of 1200, so seeing it in the message proves that the last
    // tournament goes before the best.
    m.iScore = 850;
    m.GameOver(false);
    // Back at the title before the click, so the finished score has to outlive the restart.
    m.Init();  // the end popup's restart: back at the title
    share.OnClick();
    m.iScore = -40;  // a tournament lost below zero ends at 0, and says so
    m.GameOver(false);
    m.Init();
    share.OnClick();
    // One text for each click, in order: 1200 is the stored best score, 850 the last tournament,
    // and -40 is raised to 0. That 0 counts as a played score and does not fall back to 1200.
    EXPECT_EQ(copied.texts, (std::vector<std::string>{"I got 1200 points in VALDORIX!", "I got 850 points in VALDORIX!",
                                                      "I got 0 points in VALDORIX!"}));
}
