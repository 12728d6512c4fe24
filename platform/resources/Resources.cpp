/*
 * Keeps one process-wide state of providers, made resources and logged misses, all with their
 * types erased. A load looks in the cache first, then runs the best provider and stores its
 * result. The type kept with every provider and cache key is what makes the cast back in load
 * valid.
 */
#include "platform/resources/Resources.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace vx {

namespace {
struct ProviderEntry {
    std::type_index type;
    std::string prefix;
    std::function<std::shared_ptr<void>(std::string_view)> make;
};

// Orders cache keys by type, then path, and finds one by a path it does not own, so a look-up
// copies nothing.
struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const std::pair<std::type_index, A>& a, const std::pair<std::type_index, B>& b) const {
        if (a.first != b.first) return a.first < b.first;
        return std::string_view(a.second) < std::string_view(b.second);
    }
};

struct ResourceState {
    std::vector<ProviderEntry> providers;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, KeyOrder> cache;  // misses as null
    std::set<std::string> reported;                                                  // paths already logged as missing
};

ResourceState& state() {
    static ResourceState s;
    return s;
}
}  // namespace

// Resources already made stay cached, so a replaced provider still shows through them until
// clearCache.
void Resources::addErased(std::type_index type, std::string prefix, ErasedProvider provider) {
    ResourceState& s = state();
    std::erase_if(s.providers, [&](const ProviderEntry& p) { return p.type == type && p.prefix == prefix; });
    s.providers.push_back({type, std::move(prefix), std::move(provider)});
    // A path that had nothing may have something now.
    std::erase_if(s.cache, [type](const auto& kv) { return kv.first.first == type && !kv.second; });
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    ResourceState& s = state();
    if (auto it = s.cache.find(std::pair<std::type_index, std::string_view>(type, path)); it != s.cache.end())
        return it->second;

    // With "Sound/" and "Sound/Hit/" registered for a type, "Sound/Hit/a" goes to the second,
    // which receives "a". An empty prefix matches any path but loses to every longer match.
    const ProviderEntry* best = nullptr;
    for (const ProviderEntry& p : s.providers)
        if (p.type == type && path.starts_with(p.prefix) && (!best || p.prefix.size() > best->prefix.size())) best = &p;
    std::shared_ptr<void> made;
    if (best) made = best->make(path.substr(best->prefix.size()));
    if (!made && s.reported.insert(std::string(path)).second)
        Log::warning("No resource at \"" + std::string(path) + "\"; using none");
    // A null is stored too, so asking again for a missing path does not run the provider again.
    s.cache.emplace(std::make_pair(type, std::string(path)), made);
    return made;
}

// The logged paths are kept, so a path still missing afterwards is not reported twice.
void Resources::clearCache() { state().cache.clear(); }

// Forgets the logged paths as well, so misses are reported afresh.
void Resources::reset() { state() = ResourceState{}; }

}  // namespace vx
