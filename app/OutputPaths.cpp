#include "app/OutputPaths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Named {
    const char* flag;
    const std::string* path;
    const char* what;  // for an input: what it is to the run
};

// The same file: one that exists and is reached by both (a link, a hard link, another spelling), or
// two paths that resolve to the same place though nothing is there yet.
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    // Absolute first: a relative path with nothing of it there yet would stay relative.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && ca == cb;
}

}  // namespace

std::string outputClash(const Options& options) {
    const std::vector<Named> inputs = {{"--replay", &options.replay, "the recording --replay plays"},
                                       {"--script", &options.script, "the script --script plays"}};
    // "-" is standard output, no file.
    const std::string trace = options.trace == "-" ? std::string() : options.trace;
    const std::vector<Named> outputs = {
        {"--trace", &trace, nullptr}, {"--record", &options.record, nullptr}, {"--screenshot", &options.screenshot, nullptr}};
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Named& out = outputs[i];
        if (out.path->empty()) continue;
        for (const Named& in : inputs)
            if (!in.path->empty() && sameFile(*out.path, *in.path))
                return std::string(out.flag) + " " + *out.path + " is " + in.what +
                       ": writing it would destroy it; choose another file";
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (!outputs[j].path->empty() && sameFile(*out.path, *outputs[j].path))
                return std::string(out.flag) + " " + *out.path + " and " + outputs[j].flag + " " + *outputs[j].path +
                       " are the same file: each would write over the other; choose two files";
    }
    return {};
}

std::string whyNotWritten(const std::string& path) {
    const int saved = errno;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec))
        return std::string("its folder '") + folder.string() + "' does not exist";
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return std::string("'") + folder.string() + "' is a file, not a folder";
    return saved ? std::strerror(saved) : "it cannot be opened";
}
