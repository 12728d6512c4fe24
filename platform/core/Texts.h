#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The words of a game by key, one table per language. A key that a language's table lacks, and
// every key of a language with no table at all, reads as in the English table, so a device in any
// language sees whole screens. Read-only once filled: worker threads that letter artwork read it.
class Texts {
public:
    static constexpr std::string_view kFallback = "English";

    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    // Adds a language's entries to its table (a key given again takes the later text).
    void add(std::string_view language, std::span<const Entry> entries);
    void add(std::string_view language, std::initializer_list<Entry> entries) {
        add(language, std::span<const Entry>(entries.begin(), entries.size()));
    }
    void add(std::string_view language, std::string_view key, std::string_view text);
    void removeLanguage(std::string_view language);

    // The text of `key` in `language`, else in English. A key that not even the English table has
    // is a programmer error: it asserts, and reads as the key itself.
    const std::string& get(std::string_view key, std::string_view language) const;
    // Whether the language's own table has the key (no falling back).
    bool has(std::string_view key, std::string_view language) const;

    std::vector<std::string> languages() const;                      // every language with a table
    std::vector<std::string> keys(std::string_view language) const;  // its table's keys, sorted

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const std::string* find(std::string_view key, std::string_view language) const;

    std::map<std::string, Table, std::less<>> _tables;
    mutable Table _missing;  // keys no table has, each kept so a reference to it stays valid
};

}  // namespace vx
