#include "platform/core/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vx {

SettingsStore::SettingsStore(std::string path) : _path(std::move(path)) {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;  // first start: nothing stored yet
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    try {
        const auto doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, value] : doc.items()) {
            if (!value.is_number_integer()) throw std::runtime_error("value of '" + key + "' is not an integer");
            _values[key] = value.get<int>();
        }
    } catch (const std::exception& e) {
        _values.clear();
        std::error_code ec;
        std::filesystem::rename(_path, _path + ".damaged", ec);
        Log::warning("Settings file " + _path + " is damaged (" + e.what() + "); moved aside to " + _path +
                     ".damaged and starting from defaults");
    }
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void SettingsStore::setInt(const std::string& key, int value) {
    _values[key] = value;
    write();
}

void SettingsStore::deleteKey(const std::string& key) {
    if (_values.erase(key)) write();
}

void SettingsStore::write() {
    if (_path.empty()) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : _values) doc[k] = v;
    const std::string text = doc.dump(2) + "\n";
    const std::string tmp = _path + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ec);
    bool ok = false;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        ok = ok && std::rename(tmp.c_str(), _path.c_str()) == 0;
        if (!ok) std::remove(tmp.c_str());
    }
    if (!ok && !_writeFailed) {
        _writeFailed = true;
        Log::warning("Settings couldn't be saved to " + _path + " (" + std::strerror(errno) +
                     "); keeping them in memory for this run");
    }
}

bool Settings::hasKey(const std::string& key) { return Runtime::current().settings().hasKey(key); }
int Settings::getInt(const std::string& key, int fallback) { return Runtime::current().settings().getInt(key, fallback); }
void Settings::setInt(const std::string& key, int value) { Runtime::current().settings().setInt(key, value); }
void Settings::deleteKey(const std::string& key) { Runtime::current().settings().deleteKey(key); }

}  // namespace vx
