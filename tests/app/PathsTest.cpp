/*
 * Resolves the paths under different values of two environment variables and compares the cache
 * folder that comes back. A scope guard sets a variable and restores it afterwards, so no case
 * leaks into the next.
 */
#include "app/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one scope and puts the old value back.
class EnvSet {
public:
    // A null value unsets the variable, which is a different case from an empty one. The old value
    // is copied because a later setenv can invalidate getenv's pointer. The name is kept as a
    // pointer, so it must outlive the guard.
    EnvSet(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvSet() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    EnvSet(const EnvSet&) = delete;
    EnvSet& operator=(const EnvSet&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

// The art cache: under XDG_CACHE_HOME when it is absolute, else ~/.cache; one folder a version.
TEST(PathsTest, TheCacheFolderFollowsXdgAndTheVersion) {
    const struct {
        const char* cacheHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/tmp/xdg-cache", "/home/p", "/tmp/xdg-cache/valdorix/" VX_VERSION},
        {nullptr, "/home/p", "/home/p/.cache/valdorix/" VX_VERSION},
        {"", "/home/p", "/home/p/.cache/valdorix/" VX_VERSION},
        {"relative/cache", "/home/p", "/home/p/.cache/valdorix/" VX_VERSION},
        {nullptr, "relative-home", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        const EnvSet cache("XDG_CACHE_HOME", c.cacheHome);
        const EnvSet home("HOME", c.home);
        // The data folder passed to resolve must make no difference to the cache.
        EXPECT_EQ(Paths::resolve("").cache, c.expected) << (c.cacheHome ? c.cacheHome : "(unset)");
        EXPECT_EQ(Paths::resolve("/tmp/data-dir").cache, c.expected);
    }
}
