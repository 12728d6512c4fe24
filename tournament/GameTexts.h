#pragma once

#include <string>
#include <string_view>

#include "platform/core/Texts.h"

// Every word the game shows or says, in every language it is written in: the screens' texts, the
// share message, the lettering of the artwork and the names of the language's art variants. The
// tables are GameTexts.cpp; a language with no table, and a key a table lacks, read as English.
class GameTexts {
public:
    // Every table, filled the first time it is asked for.
    static vx::Texts& all();
    // The text of `key` in the device language.
    static const std::string& get(std::string_view key);
    static const std::string& get(std::string_view key, std::string_view language);

    // The key of team `idx`'s name (0 to Constants::TEAM_COUNT - 1).
    static std::string teamKey(int idx);

    GameTexts() = delete;
};
