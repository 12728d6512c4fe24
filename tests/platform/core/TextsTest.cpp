/*
 * Fills one table with three languages through both forms of add, then checks lookup, listing,
 * replacement and removal. The steps share that table, so their order matters: the last checks
 * need Turkish to be replaced first and removed after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Texts.h"

// A key a language lacks, and every key of a language with no table, reads as English.
TEST(TextsTest, ALanguageReadsItsOwnTextElseTheEnglish) {
    vx::Texts texts;
    texts.add("English", {{"hello", "HELLO"}, {"bye", "BYE"}, {"empty", ""}});
    texts.add("Turkish", {{"hello", "MERHABA"}, {"empty", "BOŞ"}});
    texts.add("Turkish", "bye", "GÜLE GÜLE");
    texts.add("Japanese", {{"hello", "こんにちは"}});
    struct Case {
        const char* key;
        const char* language;
        const char* text;
        // What has() must return. It doesn't fall back to English as get() does: bye in Japanese
        // reads BYE, yet has() is false. Language names are case-sensitive, so turkish counts as a
        // language with no table.
        bool own;
    };
    const Case cases[] = {
        {"hello", "English", "HELLO", true},   {"hello", "Turkish", "MERHABA", true},
        {"bye", "Turkish", "GÜLE GÜLE", true}, {"hello", "Japanese", "こんにちは", true},
        {"bye", "Japanese", "BYE", false},     {"hello", "German", "HELLO", false},
        {"empty", "German", "", false},        {"empty", "Turkish", "BOŞ", true},
        {"hello", "", "HELLO", false},         {"hello", "turkish", "HELLO", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts.get(c.key, c.language), c.text) << c.key << " " << c.language;
        EXPECT_EQ(texts.has(c.key, c.language), c.own) << c.key << " " << c.language;
    }
    // Sorted by name, not by order of adding: Turkish was added before Japanese.
    EXPECT_EQ(texts.languages(), (std::vector<std::string>{"English", "Japanese", "Turkish"}));
    EXPECT_EQ(texts.keys("Turkish"), (std::vector<std::string>{"bye", "empty", "hello"}));
    EXPECT_TRUE(texts.keys("German").empty());

    texts.add("Turkish", "hello", "SELAM");  // a later text of a key replaces the earlier one
    EXPECT_EQ(texts.get("hello", "Turkish"), "SELAM");
    texts.removeLanguage("Turkish");
    EXPECT_EQ(texts.get("hello", "Turkish"), "HELLO");
    EXPECT_EQ(texts.languages(), (std::vector<std::string>{"English", "Japanese"}));
}
