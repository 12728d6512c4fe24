/*
 * Supplies menu sprites by name, drawing them on demand. artFor turns a name into a drawing
 * function and a cache key; the loader set by installMenuSprites takes the picture through
 * ArtCache, pads it and adds it to the atlas. The prefetch functions and menuSpriteIfReady resolve
 * names through the same artFor, so they use the same keys as the loader.
 */
#include "content/menu/MenuSprites.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/Flags.h"
#include "content/art/MenuArt.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/render/PowerOfTwo.h"
#include "platform/ui/SpriteAtlas.h"
#include "tournament/Constants.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {

using vx::Image;
using vx::Vec4;
namespace art = vx::art;

// Holds how to draw a picture, not the picture itself, so entries are cheap to keep and copy.
struct Entry {
    std::function<Image()> make;
    Vec4 border{0.0f};  // sliced sprites keep these edges unstretched
};

// The pictures drawn the same in every language, by sprite name.
const std::map<std::string, Entry>& entries() {
    // Built once, on the first call; no picture is drawn here.
    static const std::map<std::string, Entry> table = [] {
        std::map<std::string, Entry> t;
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
        // The index is captured by value, since the function runs long after the loop has ended.
        for (int i = 0; i < Constants::TEAM_COUNT; ++i) t[art::flagSpriteName(i)] = {[i] { return art::makeFlag(i); }};
        return t;
    }();
    return table;
}

// The lettered pictures: a prefix, a language named as the device reports it, and a suffix
// ("menu_Turkish", "settings_Japanese@sprite").
struct Lettered {
    std::string_view prefix, suffix;
    Image (*make)(std::string_view language);
};
constexpr Lettered kLettered[] = {
    {"menu_", "", art::makeTitleArt},
    {"start_", "", art::makeStartButton},
    {"loading_", "", art::makeLoadingBanner},
    {"settings_", "@sprite", art::makeSettingsPanel},
};

bool hasTexts(const std::string& language) {
    const std::vector<std::string> languages = GameTexts::all().languages();
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// The language whose switch knobs carry this suffix ("tr"); English for a suffix no language has.
std::string languageOfSwitch(std::string_view suffix) {
    // The suffix is compared with each language's own "art.switch" text, and the first match wins.
    for (const std::string& language : GameTexts::all().languages())
        if (GameTexts::get("art.switch", language) == suffix) return language;
    return std::string(vx::Texts::kFallback);
}

// What a sprite name is drawn as: the picture, and the name it is drawn and cached under. A
// language the game has no texts for gets the English picture, so a device in any language sees
// the title and loading artwork.
struct Art {
    // Differs from the requested name only when a lettered picture falls back: "menu_Xyz" is drawn
    // as "menu_English".
    std::string drawnAs;
    Entry entry;
};
std::optional<Art> artFor(const std::string& name) {
    // Fixed names must be tried first: "menu_sky" also starts with the lettered prefix "menu_" and
    // would otherwise be read as a language called "sky".
    if (const auto it = entries().find(name); it != entries().end()) return Art{name, it->second};
    const std::string_view n = name;
    for (const Lettered& l : kLettered) {
        // The size test demands at least one character of language and keeps the subtraction below
        // from wrapping: "settings_@sprite" has 9 + 7 = 16 characters and is passed over.
        if (n.size() <= l.prefix.size() + l.suffix.size() || !n.starts_with(l.prefix) || !n.ends_with(l.suffix))
            continue;
        // For "settings_Japanese@sprite" this takes 24 - 9 - 7 = 8 characters from position 9:
        // "Japanese".
        std::string language(n.substr(l.prefix.size(), n.size() - l.prefix.size() - l.suffix.size()));
        if (!hasTexts(language)) language = vx::Texts::kFallback;
        auto make = l.make;
        // The key is rebuilt from the language actually used, so all languages without texts share
        // one cached English picture. The lambda holds copies because it outlives this call.
        return Art{std::string(l.prefix) + language + std::string(l.suffix),
                   {[make, language] { return make(language); }}};
    }
    for (const bool on : {true, false}) {
        const std::string_view prefix = on ? "toggle_on_" : "toggle_off_";
        if (!n.starts_with(prefix) || n.size() == prefix.size()) continue;
        const std::string language = languageOfSwitch(n.substr(prefix.size()));
        // Unlike the lettered pictures, a knob keeps the requested name as its key even when its
        // suffix falls back to English.
        return Art{name, {[on, language] { return art::makeSwitchKnob(on, language); }}};
    }
    return std::nullopt;
}

}  // namespace

const vx::SpriteInfo& addSprite(vx::SpriteAtlas& atlas, const std::string& name, vx::Image image, vx::Vec4 border) {
    // Measured before the image is moved and padded, so the sprite covers the drawn area and not
    // the padding: a 100 x 60 picture stays 100 x 60 inside a larger texture.
    const vx::Rect pixels{{0.0f, 0.0f}, {static_cast<float>(image.width), static_cast<float>(image.height)}};
    auto texture = std::make_shared<vx::Texture>();
    texture->name = name;
    texture->repeat = false;
    texture->image = vx::padToPowerOfTwo(std::move(image));
    return atlas.add(name, std::move(texture), pixels, border);
}

const vx::SpriteInfo& addCachedSprite(vx::SpriteAtlas& atlas, const std::string& name, const std::string& key,
                                      std::function<vx::Image()> make, vx::Vec4 border) {
    // The cache gets a copy of make here, because the closure below takes the original.
    const vx::SpriteInfo& sprite = addSprite(atlas, name, vx::ArtCache::take(key, make), border);
    if (vx::ArtCache::isOpen()) {
        // With the cache open the pixels can be fetched again, so they need not stay in memory
        // after upload. The refetched image must be padded the same way, or the sprite's rectangle
        // would no longer fit the texture. With the cache closed the pixels are kept.
        sprite.texture->make = [key, make = std::move(make)] { return vx::padToPowerOfTwo(vx::ArtCache::take(key, make)); };
        sprite.texture->dropPixelsAfterUpload = true;
    }
    return sprite;
}

void installMenuSprites() {
    vx::Runtime::current().system<vx::SpriteAtlas>().setLoader([](vx::SpriteAtlas& atlas, const std::string& name) {
        const std::optional<Art> art = artFor(name);
        // False tells the atlas that this loader has no picture of that name.
        if (!art) return false;
        // The atlas entry goes under the requested name, the cached picture under drawnAs, so a
        // fallback is still found by the name the screen asked for.
        addCachedSprite(atlas, name, art->drawnAs, art->entry.make, art->entry.border);
        return true;
    });
}

// A language without texts resolves to the English keys in artFor, the same ones the loader will
// ask for later.
void prefetchMenuSprites(const std::string& language) {
    // The title screen's first frame: its stadium, the lettered artwork and the round buttons.
    for (const std::string& name : std::initializer_list<std::string>{
             "menu_sky", "menu_stands", "menu_pitch", "menu_light", "menu_" + language, "start_" + language,
             "loading_" + language, "btn_round_settings", "btn_round_score", "btn_round_share", "btn_round_more"})
        if (std::optional<Art> art = artFor(name)) vx::ArtCache::prefetch(art->drawnAs, std::move(art->entry.make));
}

void prefetchMenuSprites(const std::vector<std::string>& names) {
    // Names that artFor does not know are skipped. Moving make out is harmless to the shared
    // table, as artFor returns a copy of the entry.
    for (const std::string& name : names)
        if (std::optional<Art> art = artFor(name)) vx::ArtCache::prefetch(art->drawnAs, std::move(art->entry.make));
}

// Null means either that the picture is not ready yet or that the name is unknown, so a caller
// that keeps asking must use a valid name. A sprite already in the atlas is returned without
// consulting the cache.
const vx::SpriteInfo* menuSpriteIfReady(vx::SpriteAtlas& atlas, const std::string& name) {
    if (!atlas.contains(name)) {
        const std::optional<Art> art = artFor(name);
        if (!art || !vx::ArtCache::ready(art->drawnAs)) return nullptr;
    }
    return atlas.find(name);
}

}  // namespace content
