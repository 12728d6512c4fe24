/*
 * Keeps one table of texts per language and looks them up by key. get() tries the requested
 * language, then kFallback, then gives back the key itself, while find() and has() look in the one
 * language only. Lookups hand out pointers and references to the stored strings, not copies.
 */
#include "platform/core/Texts.h"

#include <cassert>

namespace vx {

void Texts::add(std::string_view language, std::span<const Entry> entries) {
    for (const Entry& e : entries) add(language, e.key, e.text);
}

void Texts::add(std::string_view language, std::string_view key, std::string_view text) {
    auto table = _tables.find(language);
    if (table == _tables.end()) table = _tables.emplace(std::string(language), Table{}).first;
    // Adding a key again replaces its text, so the last of several duplicates wins.
    table->second.insert_or_assign(std::string(key), std::string(text));
}

// Pointers and references obtained from this language's table dangle afterwards.
void Texts::removeLanguage(std::string_view language) {
    if (auto table = _tables.find(language); table != _tables.end()) _tables.erase(table);
}

const std::string* Texts::find(std::string_view key, std::string_view language) const {
    const auto table = _tables.find(language);
    if (table == _tables.end()) return nullptr;
    const auto entry = table->second.find(key);
    // An empty text is still an entry, so get() returns it without falling back.
    return entry == table->second.end() ? nullptr : &entry->second;
}

const std::string& Texts::get(std::string_view key, std::string_view language) const {
    if (const std::string* own = find(key, language)) return *own;
    if (const std::string* english = find(key, kFallback)) return *english;
    assert(!"a text key that no table has");
    // The result is a reference, so the key needs a lasting copy to refer to; repeated misses of
    // one key share it.
    auto missing = _missing.find(key);
    if (missing == _missing.end()) missing = _missing.emplace(std::string(key), std::string(key)).first;
    return missing->second;
}

bool Texts::has(std::string_view key, std::string_view language) const { return find(key, language) != nullptr; }

std::vector<std::string> Texts::languages() const {
    std::vector<std::string> names;
    for (const auto& [name, table] : _tables) names.push_back(name);
    return names;
}

// An unknown language gives an empty list, just like one without entries.
std::vector<std::string> Texts::keys(std::string_view language) const {
    std::vector<std::string> names;
    if (const auto table = _tables.find(language); table != _tables.end())
        for (const auto& [key, text] : table->second) names.push_back(key);
    return names;
}

}  // namespace vx
