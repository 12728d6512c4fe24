#pragma once

#include <string>
#include <string_view>

// The device language as the game names it: "English", "Turkish", "Japanese", "German", ...
// From a POSIX locale name such as "tr_TR.UTF-8" or "pt_BR@euro": its language code picks the
// name; "C", "POSIX" and an empty locale read as English, a code the game does not know as "Unknown".
std::string languageFromLocale(std::string_view locale);

// The user's language from the environment: LC_ALL, else LC_MESSAGES, else LANG (the first set).
std::string systemLanguage();

// The game's name of a language given by the player (--lang): a name as above in any case
// ("turkish"), or a locale or its language code ("tr", "tr_TR.UTF-8", "pt-BR"). Empty when it names
// no language the game knows.
std::string languageNamed(std::string_view given);
// Every name languageNamed gives, in alphabetical order, joined by ", ".
std::string languageNamesText();
