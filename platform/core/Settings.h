#pragma once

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
    // back at once.
    explicit SettingsStore(std::string path);

    bool hasKey(const std::string& key) const { return _values.count(key) != 0; }
    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    const std::string& path() const { return _path; }

private:
    void write();
    std::string _path;
    std::map<std::string, int> _values;
    bool _writeFailed = false;  // logged once; later failures stay quiet
};

// Static access for game code: the live runtime's store.
struct Settings {
    static bool hasKey(const std::string& key);
    static int getInt(const std::string& key, int fallback = 0);
    static void setInt(const std::string& key, int value);
    static void deleteKey(const std::string& key);
};

}  // namespace vx
