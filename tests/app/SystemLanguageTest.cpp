/*
 * Checks how the game settles on a device language, from a locale string, from the process
 * environment or from the --lang flag. The environment test changes variables that the whole
 * process shares, so its fixture saves them beforehand and puts them back afterwards. The flag
 * accepts language names as well as locales, and is stricter than the locale lookup about what it
 * refuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SystemLanguage.h"

TEST(SystemLanguageTest, NamesTheLanguageOfALocale) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"tr_TR.UTF-8", "Turkish"},
        {"ja_JP.UTF-8", "Japanese"},
        {"de_DE@euro", "German"},
        {"en_US.UTF-8", "English"},
        {"pt_BR", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"fr", "French"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "Unknown"},
        {"tur", "Unknown"},  // three-letter codes are not locale language codes here
    };
    for (const auto& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
}

// Keeps the three locale variables as they were around each test. An empty optional means the
// variable was not set, which differs from set to an empty value, so TearDown can restore either
// state.
class SystemLanguageEnvTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVariables)
            if (const char* s = std::getenv(v)) saved[index(v)] = s;
    }
    void TearDown() override {
        for (const char* v : kVariables) {
            const auto& s = saved[index(v)];
            if (s)
                setenv(v, s->c_str(), 1);
            else
                unsetenv(v);
        }
    }
    // Compares addresses, not text, so the argument must be an element of kVariables itself, as in
    // both loops. Anything else would land on slot 2.
    static int index(const char* v) { return v == kVariables[0] ? 0 : v == kVariables[1] ? 1 : 2; }
    static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};

// Each step takes away the variable that decided the previous answer, so the result moves from
// German to Turkish to Japanese and ends at the English default.
TEST_F(SystemLanguageEnvTest, LcAllThenLcMessagesThenLang) {
    setenv("LANG", "ja_JP.UTF-8", 1);
    setenv("LC_MESSAGES", "tr_TR.UTF-8", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(systemLanguage(), "German");
    setenv("LC_ALL", "", 1);  // set but empty counts as not set
    EXPECT_EQ(systemLanguage(), "Turkish");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(systemLanguage(), "Japanese");
    unsetenv("LANG");
    unsetenv("LC_ALL");
    EXPECT_EQ(systemLanguage(), "English");
}

TEST(SystemLanguageTest, LangFlagTakesADeviceLanguageByNameOrLocale) {
    std::string error;
    for (const char* name : {"Turkish", "Japanese", "German"}) {
        const auto o = parseCommandLine({"--lang", name}, error);
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(o->language, name);
    }
    const struct {
        const char* given;
        const char* language;
    } rows[] = {{"turkish", "Turkish"}, {"tr", "Turkish"}, {"ja_JP.UTF-8", "Japanese"}, {"pt-BR", "Portuguese"},
                {"zh_TW", "ChineseTraditional"}, {"ENGLISH", "English"}};
    for (const auto& r : rows) {
        const auto o = parseCommandLine({"--lang", r.given}, error);
        ASSERT_TRUE(o) << r.given << ": " << error;
        EXPECT_EQ(o->language, r.language) << r.given;
    }
    // A name the game cannot tell a device by is refused with the names it can.
    for (const char* bad : {"Klingon", "xx", "C", "tur"}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine({"--lang", bad}, error)) << bad;
        EXPECT_EQ(error.rfind(std::string("bad value '") + bad + "' for --lang: a device language (", 0), 0u) << error;
        EXPECT_NE(error.find("Turkish"), std::string::npos) << error;
    }
    EXPECT_EQ(parseCommandLine({}, error)->language, "");
    EXPECT_FALSE(parseCommandLine({"--lang"}, error));
    EXPECT_FALSE(parseCommandLine({"--lang", ""}, error));
}
