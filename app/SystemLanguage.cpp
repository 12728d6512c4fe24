/*
 * Chooses one of the game's language names from a given name or locale, or from the environment.
 * Both ways end in languageFromLocale(), which answers "English" for no locale and "Unknown" for a
 * code it lacks; languageNamed() tries full names first and is stricter, turning what names no
 * language into an empty string. The tables are built on first use and do not change afterwards.
 */
#include "app/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// ISO 639-1 codes and the names the game's texts are chosen by.
const std::map<std::string, std::string, std::less<>>& languageNames() {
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

// Every language name a device can report here.
const std::set<std::string>& allNames() {
    // Chinese is added by hand because its name depends on the territory, not on the code alone.
    // The set drops repeats, such as Norwegian under three codes, and its sorted order is the
    // order of languageNamesText().
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {"English", "ChineseSimplified", "ChineseTraditional"};
        for (const auto& [code, name] : languageNames()) n.insert(name);
        return n;
    }();
    return names;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string languageNamed(std::string_view given) {
    for (const std::string& name : allNames())
        if (lower(name) == lower(given)) return name;
    // A locale, also as a browser writes it ("pt-BR"); "C" and "" are no choice of a language.
    std::string locale(given);
    // languageFromLocale() splits only at an underscore, a dot or an at sign, so "zh-TW" must
    // become "zh_TW" for its territory to be found.
    std::replace(locale.begin(), locale.end(), '-', '_');
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    // Stops "C", "POSIX" and "" here, as languageFromLocale() would answer English for them.
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::islower(c); }))
        return {};
    const std::string name = languageFromLocale(locale);
    return name == "Unknown" ? std::string() : name;
}

std::string languageNamesText() {
    std::string text;
    for (const std::string& name : allNames()) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    if (code == "zh") {
        // The rest keeps its underscore: "zh_TW.UTF-8" leaves "_TW.UTF-8", which is traditional,
        // while a bare "zh" is simplified.
        const std::string_view territory = locale.substr(code.size());
        const bool traditional =
            territory.starts_with("_TW") || territory.starts_with("_HK") || territory.starts_with("_MO");
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto it = languageNames().find(code);
    return it == languageNames().end() ? "Unknown" : it->second;
}

std::string systemLanguage() {
    // The first variable that is set and not empty decides, even when it gives "Unknown"; the
    // later ones are not tried then.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageFromLocale(value);
    return languageFromLocale("");
}
