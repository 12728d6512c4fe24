#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLineTest, ParsesFlagsAndRejectsBadInput) {
    std::string error;
    auto o = parseCommandLine({"--headless", "--scene", "Practice", "--seconds", "5", "--seed", "7", "--size", "1080x1920"},
                              error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Practice");
    EXPECT_EQ(o->seconds, 5.0f);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);

    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--dt", "0"}, {"--size", "12x"}, {"--seed", "-1"},
        {"--headless", "--screenshot", "x.png"}};
    for (const auto& args : bad) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(usageText().find("--headless"), std::string::npos);
}

TEST(CommandLineTest, PracticeRoleAndComputerKeeperLevel) {
    std::string error;
    auto o = parseCommandLine({"--practice", "keep", "--gk-level", "12"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->practiceKeeps);
    EXPECT_EQ(o->gkLevel, 12);
    o = parseCommandLine({"--practice", "shoot", "--gk-level", "0"}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->practiceKeeps);
    EXPECT_EQ(o->gkLevel, 0);
    EXPECT_EQ(parseCommandLine({}, error)->gkLevel, -1);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--gk-level", "13"}, {"--gk-level", "-1"}, {"--gk-level", "x"}, {"--practice", "goal"}}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, error)) << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos);
    }
}
