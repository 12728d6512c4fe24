#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace vx {

// Assets by path ("Sound/shoot", "Numbers/number7"): made on first request by the provider
// registered for their type and the longest matching path prefix, then shared from a cache. A path
// with no resource of that type gives null, and is logged once.
class Resources {
public:
    // Gets the path without its prefix; returns null when it has nothing there.
    template <class T>
    using Provider = std::function<std::shared_ptr<T>(std::string_view rest)>;

    // Replaces any provider of the same type and prefix.
    template <class T>
    static void addProvider(std::string prefix, Provider<T> provider) {
        addErased(typeid(T), std::move(prefix),
                  [p = std::move(provider)](std::string_view rest) { return std::static_pointer_cast<void>(p(rest)); });
    }

    // A cached resource is found without copying its path.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path));
    }

    static void clearCache();  // made resources are made anew on their next load
    static void reset();       // providers too

private:
    using ErasedProvider = std::function<std::shared_ptr<void>(std::string_view)>;
    static void addErased(std::type_index type, std::string prefix, ErasedProvider provider);
    static std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);
};

}  // namespace vx
