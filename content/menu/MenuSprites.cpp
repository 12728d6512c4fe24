/*
 * Holds a table from sprite name to the function that draws it, and feeds the sprite atlas from
 * it. When the atlas asks its loader for a name, the entry's function goes through the art cache
 * and the finished picture is padded and added with the entry's border. Prefetching hands the same
 * names and functions to the cache beforehand, so the two sides meet by name. Filling the table
 * draws nothing.
 */
#include "content/menu/MenuSprites.h"

#include <functional>
#include <map>
#include <string>

#include "content/art/Flags.h"
#include "content/art/MenuArt.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/render/PowerOfTwo.h"
#include "platform/ui/SpriteAtlas.h"
#include "tournament/Constants.h"

namespace content {

namespace {

using vx::Image;
using vx::Vec4;
namespace art = vx::art;

struct Entry {
    std::function<Image()> make;
    Vec4 border{0.0f};  // sliced sprites keep these edges unstretched
};

// Built on the first call and kept for the rest of the program, so references and iterators into
// it stay good.
const std::map<std::string, Entry>& entries() {
    static const std::map<std::string, Entry> table = [] {
        std::map<std::string, Entry> t;
        for (const char* lang : {"English", "Turkish", "Japanese"}) {
            const std::string l = lang;
            // Captured by value: the functions run long after this loop's string is gone.
            t["menu_" + l] = {[l] { return art::makeTitleArt(l); }};
            t["start_" + l] = {[l] { return art::makeStartButton(l); }};
            t["loading_" + l] = {[l] { return art::makeLoadingBanner(l); }};
            t["settings_" + l + "@sprite"] = {[l] { return art::makeSettingsPanel(l); }};
        }
        for (const char* suffix : {"en", "tr", "ja"}) {
            const std::string s = suffix;
            t["toggle_on_" + s] = {[s] { return art::makeSwitchKnob(true, s); }};
            t["toggle_off_" + s] = {[s] { return art::makeSwitchKnob(false, s); }};
        }
        t["on_bg@sprite"] = {[] { return art::makeSwitchTrack(true); }};
        t["off_bg@sprite"] = {[] { return art::makeSwitchTrack(false); }};
        t["menu_sky"] = {art::makeSky};
        t["menu_stands"] = {art::makeStands};
        t["menu_pitch"] = {art::makePitch};
        t["menu_light"] = {art::makeFloodlight};
        t["menu_card"] = {art::makeCard, Vec4(40.0f)};
        t["menu_card_header"] = {art::makeCardHeader, Vec4(40.0f, 8.0f, 40.0f, 40.0f)};
        t["menu_rays"] = {art::makeRays};
        t["menu_trophy"] = {art::makeTrophy};
        t["btn_round_play"] = {[] { return art::makeRoundButton(art::Icon::Play, 64, 184, 56, 160); }};
        t["btn_round_home"] = {[] { return art::makeRoundButton(art::Icon::Home, 44, 122, 232); }};
        t["btn_round_restart"] = {[] { return art::makeRoundButton(art::Icon::Restart, 246, 152, 32); }};
        t["btn_round_settings"] = {[] { return art::makeRoundButton(art::Icon::Settings, 44, 122, 232); }};
        t["btn_round_close"] = {[] { return art::makeRoundButton(art::Icon::Close, 226, 64, 64); }};
        t["btn_round_score"] = {[] { return art::makeRoundButton(art::Icon::Score, 236, 168, 30); }};
        t["btn_round_share"] = {[] { return art::makeRoundButton(art::Icon::Share, 52, 168, 84); }};
        t["btn_round_more"] = {[] { return art::makeRoundButton(art::Icon::More, 150, 84, 204); }};
        // The keys come from flagSpriteName, the same call the match rows use, so the two cannot
        // drift apart.
        for (int i = 0; i < Constants::TEAM_COUNT; ++i) t[art::flagSpriteName(i)] = {[i] { return art::makeFlag(i); }};
        return t;
    }();
    return table;
}

}  // namespace

const vx::SpriteInfo& addSprite(vx::SpriteAtlas& atlas, const std::string& name, vx::Image image, vx::Vec4 border) {
    // Taken before the image is moved from, and at the picture's own size, not the padded one: a
    // 300 by 200 picture lands in a 512 by 256 texture, and the rectangle stays 300 by 200.
    const vx::Rect pixels{{0.0f, 0.0f}, {static_cast<float>(image.width), static_cast<float>(image.height)}};
    auto texture = std::make_shared<vx::Texture>();
    texture->name = name;
    texture->repeat = false;
    texture->image = vx::padToPowerOfTwo(std::move(image));
    return atlas.add(name, std::move(texture), pixels, border);
}

void installMenuSprites() {
    vx::Runtime::current().system<vx::SpriteAtlas>().setLoader([](vx::SpriteAtlas& atlas, const std::string& name) {
        const auto it = entries().find(name);
        // A name missing from the table adds nothing; the shell's icons are such names, and
        // installShellSprites registers them.
        if (it == entries().end()) return false;
        addSprite(atlas, name, vx::ArtCache::take(name, it->second.make), it->second.border);
        return true;
    });
}

// A language outside the table, say "French", finds no lettered pictures and skips them, while the
// shared ones are still started.
void prefetchMenuSprites(const std::string& language) {
    // The title screen's first frame: its stadium, the lettered artwork and the round buttons.
    for (const std::string& name : std::initializer_list<std::string>{"menu_sky", "menu_stands", "menu_pitch", "menu_light", "menu_" + language, "start_" + language,
          "loading_" + language, "btn_round_settings", "btn_round_score", "btn_round_share", "btn_round_more"})
        if (const auto it = entries().find(name); it != entries().end()) vx::ArtCache::prefetch(name, it->second.make);
}

}  // namespace content
