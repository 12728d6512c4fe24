/*
 * Turns the locale set in the environment into the language name that the game's texts are chosen
 * by. systemLanguage() picks the variable; languageFromLocale() cuts the language code out of its
 * value, settles Chinese by territory and looks the other codes up in a fixed table.
 */
#include "app/SystemLanguage.h"

#include <cstdlib>
#include <map>

namespace {

// ISO 639-1 codes and the names the game's texts are chosen by.
const std::map<std::string, std::string, std::less<>>& languageNames() {
    // std::less<> lets find() take a string_view without building a std::string for it.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bs", "SerboCroatian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
        {"en", "English"},   {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},    {"fi", "Finnish"},
        {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hr", "SerboCroatian"},
        {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"iw", "Hebrew"},
        {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},
        {"nl", "Dutch"},     {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "SerboCroatian"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    return names;
}

}  // namespace

std::string languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // The cut has made "C.UTF-8" into "C"; a name with no separator was kept whole.
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    if (code == "zh") {
        // For "zh_TW.UTF-8" this is "_TW.UTF-8"; for a bare "zh" it is empty, which reads as
        // simplified.
        const std::string_view territory = locale.substr(code.size());
        const bool traditional =
            territory.starts_with("_TW") || territory.starts_with("_HK") || territory.starts_with("_MO");
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto it = languageNames().find(code);
    return it == languageNames().end() ? "Unknown" : it->second;
}

std::string systemLanguage() {
    // A variable set to nothing counts as unset. The first with a value decides even when its code
    // is not in the table: LC_ALL=xx with LANG=de_DE gives "Unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageFromLocale(value);
    return languageFromLocale("");
}
