#include "platform/render/ArtCache.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Heap.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace vx {

namespace {

constexpr char kMagic[8] = {'V', 'X', 'A', 'R', 'T', '\n', '\x1a', '\0'};
constexpr std::uint32_t kFormat = 1;
constexpr std::uint32_t kMaxSide = 16384;  // pixels; a larger header is damaged
constexpr std::uint32_t kMaxText = 4096;   // bytes of key or build text

struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t width, height;
    std::uint32_t keyBytes, buildBytes;
    std::uint32_t unused;
    std::uint64_t pixelBytes;
    std::uint64_t checksum;
};

// FNV-1a over 8-byte words (then the tail bytes): quick enough for megabytes at start, and any
// flipped or lost byte changes it.
std::uint64_t checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * kPrime;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * kPrime;
    return h ^ size;
}

// Letters, digits, '-' and '_' of the key, then a hash of the whole key, so keys that differ only
// in other characters still get files of their own and no key reaches outside the folder.
std::string fileName(const std::string& key) {
    std::string name;
    for (char c : key.substr(0, 64))
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016llx.art",
                  static_cast<unsigned long long>(checksum(reinterpret_cast<const std::uint8_t*>(key.data()), key.size())));
    return name + hash;
}

struct CacheState {
    std::mutex mutex;
    std::string folder;  // empty: no disk
    std::string build;
    bool writable = true;
    std::map<std::string, std::future<Image>> pending;
    // The workers and their queue.
    std::vector<std::thread> workers;
    std::deque<std::packaged_task<Image()>> queue;
    std::condition_variable wake;
    bool stopping = false;
    std::atomic<std::uint64_t> tempSerial{0};

    ~CacheState() { stop(); }
    void stop() {
        std::vector<std::thread> joining;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            joining.swap(workers);
        }
        wake.notify_all();
        for (std::thread& t : joining) t.join();
        std::lock_guard lock(mutex);
        queue.clear();  // a future of a task never run reports a broken promise; take() then makes it
        pending.clear();
        stopping = false;
    }
    void work() {
        for (;;) {
            std::packaged_task<Image()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
            // The drawing's scratch memory sits in this thread's own heap; hand it back once the
            // queue is done, or every worker keeps its largest picture's worth for the whole run.
            bool drained;
            {
                std::lock_guard lock(mutex);
                drained = queue.empty();
            }
            if (drained) Heap::giveBackFreePages();
        }
    }
};

CacheState& state() {
    static CacheState s;
    return s;
}

bool readPicture(const std::string& path, const std::string& key, const std::string& build, Image& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat || h.width == 0 || h.height == 0 ||
        h.width > kMaxSide || h.height > kMaxSide || h.keyBytes != key.size() || h.buildBytes != build.size() ||
        h.keyBytes > kMaxText || h.buildBytes > kMaxText ||
        h.pixelBytes != static_cast<std::uint64_t>(h.width) * h.height * 4)
        return false;
    std::string text(h.keyBytes + h.buildBytes, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || text != key + build) return false;
    Image image(static_cast<int>(h.width), static_cast<int>(h.height));
    if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(h.pixelBytes))) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than its header says
    if (checksum(image.rgba.data(), image.rgba.size()) != h.checksum) return false;
    out = std::move(image);
    return true;
}

// Into a file of its own first, then renamed over the old one: a reader finds the old picture or
// the new one, never part of one.
bool writePicture(const std::string& path, const std::string& key, const std::string& build, const Image& image,
                  std::uint64_t serial) {
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.width = static_cast<std::uint32_t>(image.width);
    h.height = static_cast<std::uint32_t>(image.height);
    h.keyBytes = static_cast<std::uint32_t>(key.size());
    h.buildBytes = static_cast<std::uint32_t>(build.size());
    h.pixelBytes = image.rgba.size();
    h.checksum = checksum(image.rgba.data(), image.rgba.size());
    bool ok;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(build.data(), static_cast<std::streamsize>(build.size()));
        out.write(reinterpret_cast<const char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size()));
        out.close();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// From the disk when the cache holds it, else made and written. Any thread.
Image fetch(const std::string& key, const std::function<Image()>& make) {
    CacheState& s = state();
    std::string folder, build;
    {
        std::lock_guard lock(s.mutex);
        folder = s.folder;
        build = s.build;
    }
    if (folder.empty()) return make();
    const std::string path = folder + "/" + fileName(key);
    Image image;
    if (readPicture(path, key, build, image)) return image;
    image = make();
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return image;
    {
        std::lock_guard lock(s.mutex);
        if (!s.writable || s.folder != folder) return image;
    }
    if (!writePicture(path, key, build, image, ++s.tempSerial)) {
        std::lock_guard lock(s.mutex);
        if (s.writable && s.folder == folder) {
            s.writable = false;
            Log::info("The art cache in " + folder + " cannot be written; pictures are drawn at each start");
        }
    }
    return image;
}

}  // namespace

void ArtCache::open(const std::string& folder, const std::string& build) {
    close();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::info("No art cache: " + folder + " cannot be made; pictures are drawn at each start");
        return;
    }
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    s.folder = folder;
    s.build = build;
    s.writable = true;
}

void ArtCache::close() {
    CacheState& s = state();
    s.stop();
    std::lock_guard lock(s.mutex);
    s.folder.clear();
    s.build.clear();
}

bool ArtCache::isOpen() {
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    return !s.folder.empty();
}

void ArtCache::prefetch(const std::string& key, std::function<Image()> make) {
    // Without threads there is nobody to make it ahead: take() makes it when it is needed.
    if constexpr (!kHaveThreads) return;
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.pending.count(key)) return;
    std::packaged_task<Image()> task([key, make = std::move(make)] { return fetch(key, make); });
    s.pending.emplace(key, task.get_future());
    s.queue.push_back(std::move(task));
    // A few workers: the start has the main thread busy with the window meanwhile, and the driver
    // has threads of its own.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t wanted = std::min<std::size_t>({4, cores - 1, s.queue.size() + s.workers.size()});
    while (s.workers.size() < wanted) s.workers.emplace_back([&s] { s.work(); });
    s.wake.notify_one();
}

bool ArtCache::ready(const std::string& key) {
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    const auto it = s.pending.find(key);
    return it != s.pending.end() && it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool ArtCache::pending(const std::string& key) {
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    return s.pending.count(key) != 0;
}

Image ArtCache::take(const std::string& key, const std::function<Image()>& make) {
    CacheState& s = state();
    std::future<Image> ahead;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.pending.find(key); it != s.pending.end()) {
            ahead = std::move(it->second);
            s.pending.erase(it);
        }
    }
    if (ahead.valid()) {
        try {
            return ahead.get();
        } catch (const std::future_error&) {
            // closed before its turn came: made here instead
        }
    }
    return fetch(key, make);
}

std::string ArtCache::pathFor(const std::string& key) {
    CacheState& s = state();
    std::lock_guard lock(s.mutex);
    return s.folder.empty() ? std::string() : s.folder + "/" + fileName(key);
}

}  // namespace vx
