#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vx {

// Persistent integers by key. With a file, every set is written through at once and atomically
// (temporary file, flush, rename), so a crash leaves the old or the new value, never a torn file.
// Without one (tests, or an unwritable folder) the values live in memory only.
class SettingsStore {
public:
    SettingsStore() = default;
    // Reads the file if present. A damaged file is logged and moved aside as "<path>.damaged" (or
    // ".damaged.2", ... when that is taken); every key that can still be read is kept and written
    // back at once. A folder, or a file larger than kMaxFileBytes, is moved aside the same way. A
    // file that is there but cannot be read is logged and never written over: the values then live
    // in memory only.
    explicit SettingsStore(std::string path);

    // Four small integers take well under 100 bytes; a file this large was never written by the
    // store, and reading it in full would hold up the start.
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

    bool hasKey(const std::string& key) const { return _values.count(key) != 0; }
    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    const std::string& path() const { return _path; }

private:
    void write();
    // Renames the file aside as damaged, saying what it is and why ("is damaged", "not an object");
    // false, and the file left alone and never written, when it cannot.
    bool moveAside(const std::string& verdict, const std::string& problem);
    std::string _path;
    std::map<std::string, int> _values;
    bool _writeFailed = false;  // logged once; later failures stay quiet
    bool _readOnly = false;     // the file is there but could not be read or moved: never written over
};

// Static access for game code: the live runtime's store.
struct Settings {
    static bool hasKey(const std::string& key);
    static int getInt(const std::string& key, int fallback = 0);
    static void setInt(const std::string& key, int value);
    static void deleteKey(const std::string& key);
};

}  // namespace vx
