#include "platform/core/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vx {

namespace {

// The keys of a file that no longer parses, read line by line as the store writes them
// ("  \"KEY\": 12,"). A line counts only when it is whole: it ends with a comma, or the closing
// brace follows it; so a number cut short at the end of a torn file is not taken for a value.
std::map<std::string, int> salvage(const std::string& text) {
    static const std::regex entry(R"re(^\s*"([A-Za-z0-9_.-]{1,64})"\s*:\s*(-?\d{1,10})\s*(,?)\s*$)re");
    std::map<std::string, int> found;
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, entry)) continue;
        const bool closed = i + 1 < lines.size() && lines[i + 1].find_first_not_of(" \t") != std::string::npos &&
                            lines[i + 1][lines[i + 1].find_first_not_of(" \t")] == '}';
        if (m[3].length() == 0 && !closed) continue;
        const long long v = std::stoll(m[2].str());
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            found[m[1].str()] = static_cast<int>(v);
    }
    return found;
}

// "<path>.damaged", or the first of "<path>.damaged.2", ".3", ... not taken, so no earlier
// damaged file is overwritten.
std::string backupName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int n = 2; std::filesystem::exists(name); ++n) name = path + ".damaged." + std::to_string(n);
    return name;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : _path(std::move(path)) {
    std::error_code ec;
    const auto kind = std::filesystem::status(_path, ec).type();
    // Nothing there (or a link to nothing): nothing stored yet.
    if (kind == std::filesystem::file_type::not_found) return;
    // Something is there but is no file the store could ever have written: moved aside like a
    // damaged file, so that the next start is clean.
    if (kind == std::filesystem::file_type::directory) {
        moveAside("is not a settings file", "it is a folder");
        return;
    }
    std::string unreadable;
    std::ifstream in;
    if (kind == std::filesystem::file_type::none) {
        unreadable = ec.message();  // a loop of links, a folder on the way that may not be entered
    } else if (kind != std::filesystem::file_type::regular) {
        unreadable = "it is not a regular file";
    } else {
        errno = 0;
        in.open(_path, std::ios::binary);
        if (!in) unreadable = std::strerror(errno ? errno : EIO);  // no permission, most often
    }
    const auto size = unreadable.empty() ? std::filesystem::file_size(_path, ec) : 0;
    if (unreadable.empty() && !ec && size > kMaxFileBytes) {
        in.close();
        moveAside("is not a settings file", "it holds " + std::to_string(size) +
                                                " bytes; the game never writes one larger than " +
                                                std::to_string(kMaxFileBytes));
        return;
    }
    std::stringstream text;
    if (unreadable.empty()) {
        errno = 0;
        text << in.rdbuf();
        if (in.bad()) unreadable = std::strerror(errno ? errno : EIO);
    }
    in.close();
    if (!unreadable.empty()) {
        // Not a first start: what the file holds (the best score among it) is unknown, so the file
        // is never written over; this run keeps its settings in memory.
        _readOnly = true;
        Log::warning("Settings file " + _path + " can't be read (" + unreadable +
                     "); starting from defaults and keeping any changes in memory for this run, leaving the file "
                     "as it is");
        return;
    }
    std::string problem;
    try {
        const auto doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, value] : doc.items()) {
            if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                value.get<long long>() <= std::numeric_limits<int>::max())
                _values[key] = value.get<int>();
            else if (problem.empty())
                problem = "value of '" + key + "' is not an integer";
        }
    } catch (const std::exception& e) {
        problem = e.what();
        _values = salvage(text.str());
    }
    if (problem.empty()) return;
    if (!moveAside("is damaged", problem)) return;
    // What could be read is written back at once, so the next start finds it too.
    if (!_values.empty()) write();
}

bool SettingsStore::moveAside(const std::string& verdict, const std::string& problem) {
    const std::string backup = backupName(_path);
    std::error_code ec;
    std::filesystem::rename(_path, backup, ec);
    std::string kept;
    for (auto& [key, value] : _values) kept += (kept.empty() ? "" : ", ") + key;
    const std::string keeping =
        kept.empty() ? "starting from defaults" : "keeping the keys still readable: " + kept;
    if (ec) {
        // Left where it is, it must not be written over either.
        _readOnly = true;
        Log::warning("Settings file " + _path + " " + verdict + " (" + problem + ") and couldn't be moved aside (" +
                     ec.message() + "); " + keeping + ", in memory only for this run");
        return false;
    }
    Log::warning("Settings file " + _path + " " + verdict + " (" + problem + "); moved aside to " + backup + " and " +
                 keeping);
    return true;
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
    if (_path.empty() || _readOnly) return;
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
        // The rename itself lives in the folder: flush it too, so a power cut keeps the new file.
        const std::string folder = std::filesystem::path(_path).parent_path().string();
        const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    if (!ok && !_writeFailed) {
        _writeFailed = true;
        Log::warning("Settings couldn't be saved to " + _path + " (" + std::strerror(errno) +
                     "); keeping them in memory for this run");
    }
}

bool Settings::hasKey(const std::string& key) { return Runtime::current().settings().hasKey(key); }
int Settings::getInt(const std::string& key, int fallback) {
    return Runtime::current().settings().getInt(key, fallback);
}
void Settings::setInt(const std::string& key, int value) { Runtime::current().settings().setInt(key, value); }
void Settings::deleteKey(const std::string& key) { Runtime::current().settings().deleteKey(key); }

}  // namespace vx
