#include "content/Resources.h"

#include <atomic>
#include <charconv>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "content/art/DuelArt.h"
#include "content/art/Kits.h"
#include "content/art/ShirtNumbers.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/ShellPanels.h"
#include "content/scenes/LogoScene.h"
#include "content/sound/SoundLibrary.h"
#include "match/SimpleMatchLogic.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Threads.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace content {

namespace {
vx::TexturePtr texture(std::string name, vx::Image image) {
    if (image.empty()) return nullptr;
    auto t = std::make_shared<vx::Texture>();
    t->name = std::move(name);
    t->image = std::move(image);
    t->repeat = false;
    return t;
}

// "7" and "21" name numbers; "07", "+7", "7a" and "" do not.
bool parseNumber(std::string_view text, int& n) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size();
}
// Set for a run with no device that could play a clip: clips come with their length only.
std::atomic<bool> soundUnheard{false};

// Clips the start began making on threads of their own, until their first load takes them.
std::mutex aheadMutex;
std::map<std::string, std::future<vx::AudioClipPtr>, std::less<>> aheadSounds;

std::future<vx::AudioClipPtr> takeAhead(std::string_view name) {
    std::lock_guard lock(aheadMutex);
    const auto it = aheadSounds.find(name);
    if (it == aheadSounds.end()) return {};
    std::future<vx::AudioClipPtr> ahead = std::move(it->second);
    aheadSounds.erase(it);
    return ahead;
}

}  // namespace

void registerResources() {
    // A kit is drawn when the device first uploads it, so a headless duel never draws the kits
    // that dress its keeper and wall.
    vx::Resources::addProvider<vx::Texture>("Uniform/UniformFootball_", [](std::string_view kit) -> vx::TexturePtr {
        std::string name(kit);
        if (!vx::art::hasKit(name)) return nullptr;
        auto t = std::make_shared<vx::Texture>();
        t->name = "UniformFootball_" + name;
        t->image.width = t->image.height = vx::art::kKitSize;
        t->make = [name = std::move(name)] { return vx::art::makeKit(name); };
        t->repeat = false;
        return t;
    });
    vx::Resources::addProvider<vx::Texture>("Numbers/number", [](std::string_view digits) -> vx::TexturePtr {
        int n = 0;
        if (!parseNumber(digits, n)) return nullptr;
        return texture("number" + std::string(digits), vx::art::makeShirtNumber(n));
    });
    vx::Resources::addProvider<vx::AudioClip>("Sound/", [](std::string_view name) {
        if (auto ahead = takeAhead(name); ahead.valid()) return ahead.get();
        return soundUnheard ? vx::sound::makeUnheardSound(name) : vx::sound::makeSound(name);
    });
    // The title and loading artwork are drawn by the logo and loading scenes too.
    if (vx::Runtime::exists()) installMenuSprites();
}

void hearNoSound() { soundUnheard = true; }

void prefetchLogoAssets() { prefetchLogoArt(); }

void prefetchDuelAssets(bool soon) {
    // The tutorial's picture (4 MB) only for a player who is still to see it.
    vx::art::prefetchDuelArt(!vx::Runtime::exists() ||
                             vx::Settings::getInt(SimpleMatchLogic::kTutorialKey, 0) < SimpleMatchLogic::kTutorialDuels);
    // The crowd's bed first (the duel starts it at once and it is the longest to make). A duel that
    // loads before its clip is done waits for that clip in takeAhead()'s future, never plays half
    // of one.
    static constexpr const char* kDuelSounds[] = {
        "crowd",        "startWistle",          "shoot",
        "whistle",      "goalkeeper_catch",     "ball_hit_net",
        "ball_hit_bar", "ball_hit_player_wall", "crowd_out",
        "crowd_goal",   "ball_hit_goal_signal", "ball_hit_goal_extra_signal",
    };
    static std::vector<std::future<void>> workers;  // waited for at exit, so no clip is made while the program ends
    std::lock_guard lock(aheadMutex);
    if constexpr (!vx::kHaveThreads) {
        // No worker to hand them on: each clip is made when its duel first asks for it.
        for (const char* name : kDuelSounds)
            if (!aheadSounds.count(name))
                aheadSounds.emplace(name, vx::runAhead([n = std::string(name)] { return vx::sound::makeSound(n); }));
        return;
    }
    if (!workers.empty()) return;
    struct Clips {
        std::vector<std::pair<std::string, std::promise<vx::AudioClipPtr>>> made;
        std::atomic<std::size_t> next{0};
    };
    auto clips = std::make_shared<Clips>();
    for (const char* name : kDuelSounds) {
        if (aheadSounds.count(name)) continue;
        std::promise<vx::AudioClipPtr> promise;
        aheadSounds.emplace(name, promise.get_future());
        clips->made.emplace_back(name, std::move(promise));
    }
    // Each worker takes the next clip in the list. From the menu one is enough, and the menu's
    // frames keep the other cores; a duel starting at once needs its clips at its first frame
    // (about 0.35 s of making, the crowd's bed a third of it), so three share them.
    const int count = soon ? 3 : 1;
    for (int i = 0; i < count; ++i)
        workers.push_back(std::async(std::launch::async, [clips] {
            for (std::size_t k; (k = clips->next++) < clips->made.size();)
                clips->made[k].second.set_value(vx::sound::makeSound(clips->made[k].first));
        }));
}

void prefetchMenuAssets(const std::string& language) {
    prefetchMenuSprites(language);
    prefetchShellSprites();
    // The menu's music, and what its first screens play.
    std::lock_guard lock(aheadMutex);
    for (const char* name : {"BG_Football_Menu", "gameIsFinishedWistle"})
        if (!aheadSounds.count(name))
            aheadSounds.emplace(name, vx::runAhead([n = std::string(name)] { return vx::sound::makeSound(n); }));
}

}  // namespace content
