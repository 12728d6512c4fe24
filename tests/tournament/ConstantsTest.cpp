/*
 * Guards the fixed tournament tables that are read by team index: their sizes, the unique kit
 * names, and the choice between Turkish and English team names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tournament/Constants.h"

TEST(ConstantsTest, TablesHaveOneEntryPerTeamAndSixGroups) {
    EXPECT_EQ(Constants::TEAM_COUNT, 24);
    EXPECT_EQ(Constants::MATCH_COUNT, 36);
    EXPECT_EQ(Constants::Groups[0], "A");
    EXPECT_EQ(Constants::Groups[5], "F");
    // Kit names are lookup keys: no two teams share one.
    const std::set<std::string> kits(Constants::uniforms.begin(), Constants::uniforms.end());
    EXPECT_EQ(kits.size(), 24u);
}

TEST(ConstantsTest, TeamNamesAreTurkishOnlyForTurkish) {
    struct Case {
        const char* language;
        int idx;
        const char* name;
    };
    // The language is compared exactly, case included: turkish in lower case, Japanese and an
    // empty language all give the English names, so index 21 under turkish is Turkey.
    const Case cases[] = {
        {"Turkish", 7, "Almanya"}, {"Turkish", 4, "Cek Cumhuriyeti"}, {"Turkish", 23, "Galler"},
        {"English", 7, "Germany"}, {"Japanese", 7, "Germany"},        {"", 11, "N. Ireland"},
        {"turkish", 21, "Turkey"}, {"Japanese", 0, "Albania"},        {"English", 12, "Poland"},
    };
    for (const Case& c : cases) EXPECT_EQ(Constants::teamName(c.idx, c.language), c.name) << c.language;
    EXPECT_EQ(Constants::uniforms[12], "polska");
    EXPECT_EQ(Constants::uniforms[11], "irlandia_polnocna");
}
