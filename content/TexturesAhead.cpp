#include "content/TexturesAhead.h"

#include <vector>

#include "content/Scenes.h"
#include "content/art/DuelArt.h"
#include "content/art/Flags.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/ShellPanels.h"
#include "match/SimpleMatchLogic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/render/ArtCache.h"
#include "platform/render/CloudNoise.h"
#include "platform/render/DrawSystem.h"
#include "platform/render/SoftDisc.h"
#include "platform/resources/Resources.h"
#include "platform/ui/SpriteAtlas.h"
#include "tournament/Constants.h"
#include "tournament/MainManager.h"

namespace content {

namespace {

// The logo's first frames carry the driver's own warm-up; uploads ahead start after them.
constexpr std::uint64_t kFirstAheadFrame = 8;

struct Names {
    std::string language;
    std::vector<std::string> title, titleShell, teamChoice, backToMenu;
};

// Built once a language, so asking every frame makes no strings.
const Names& names(const std::string& language) {
    static Names n;
    if (n.title.empty() || n.language != language) {
        n.language = language;
        n.title = {"menu_sky",           "menu_stands",     "menu_pitch",      "menu_light",
                   "menu_" + language,   "start_" + language, "btn_round_settings", "btn_round_score",
                   "btn_round_share",    "btn_round_more"};
        n.titleShell = {"inbox_message", "message_alram_02@sprite", "inbox_achievement", "achivement_alram_02@sprite"};
        n.teamChoice = {"menu_card", "menu_card_header", "btn_round_play", "btn_round_home", "ui_pill", "inbox_back"};
        for (int i = 0; i < Constants::TEAM_COUNT; ++i) n.teamChoice.push_back(vx::art::flagSpriteName(i));
        n.backToMenu = {"menu_sky", "menu_stands", "menu_pitch", "menu_light", "menu_card", "menu_card_header",
                        "btn_round_play"};
    }
    return n;
}

void askMenuSprites(vx::DrawSystem& draw, vx::SpriteAtlas& atlas, const std::vector<std::string>& sprites) {
    for (const std::string& name : sprites)
        if (const vx::SpriteInfo* s = menuSpriteIfReady(atlas, name)) draw.uploadAhead(s->texture);
}

// A texture whose pixels come from the art cache goes on the list once they are made: its upload
// then takes them without waiting for a worker (one that let them go after its upload, or one of a
// later duel, whose picture an earlier duel took, reads them back from the cache's file).
void askMade(vx::DrawSystem& draw, const vx::TexturePtr& texture) {
    if (!texture) return;
    const bool fromFile = texture->pixelsLetGo() || (texture->dropPixelsAfterUpload && !vx::ArtCache::pending(texture->name));
    if (!texture->make || fromFile || vx::ArtCache::ready(texture->name)) draw.uploadAhead(texture);
}

// The wall wears both teams' kits, a turn each: kept up through the duel, so a turn does not
// upload again the kit the turn before it left unused for long enough to be freed.
void askKits(vx::DrawSystem& draw, const MainManager& manager) {
    static int teams[2] = {-1, -1};
    static std::vector<vx::TexturePtr> kits;
    const Types::Match* match = manager.m_MyMatch;
    if (!match || !match->team1 || !match->team2) return;
    if (teams[0] != match->team1->idx || teams[1] != match->team2->idx) {
        teams[0] = match->team1->idx;
        teams[1] = match->team2->idx;
        kits.clear();
        for (const int team : teams)
            kits.push_back(vx::Resources::load<vx::Texture>("Uniform/UniformFootball_" + Constants::uniforms.at(team)));
    }
    for (const vx::TexturePtr& kit : kits) draw.uploadAhead(kit);
}

void askDuel(vx::DrawSystem& draw, vx::SpriteAtlas& atlas) {
    for (const vx::TexturePtr& t : vx::art::makeDuelTexturesAhead()) askMade(draw, t);
    vx::art::addDuelSprites(atlas);
    const bool tutorial = vx::Settings::getInt(SimpleMatchLogic::kTutorialKey, 0) < SimpleMatchLogic::kTutorialDuels;
    for (const char* name : {"duel_ball", "duel_tutorial"})
        if (tutorial || std::string_view(name) != "duel_tutorial")
            if (const vx::SpriteInfo* s = atlas.find(name)) askMade(draw, s->texture);
    // The duel screen's panels, drawn by the atlas itself in a moment.
    for (const char* name : {"ui_button", "ui_panel", "ui_circle"})
        if (const vx::SpriteInfo* s = atlas.find(name)) draw.uploadAhead(s->texture);
    draw.uploadAhead(vx::softDiscTexture());
    draw.uploadAhead(vx::cloudNoiseTexture());
}

}  // namespace

void askTexturesAhead(const vx::Runtime& runtime, const std::string& language) {
    vx::DrawSystem* draw = runtime.findSystem<vx::DrawSystem>();
    vx::SpriteAtlas* atlas = runtime.findSystem<vx::SpriteAtlas>();
    if (!draw || !atlas || draw->framesDrawn() < kFirstAheadFrame) return;
    const std::string& scene = runtime.activeSceneName();
    const Names& n = names(language);
    if (scene == kLogoScene || scene == kLoadingScene) {
        askMenuSprites(*draw, *atlas, n.title);
        for (const std::string& name : n.titleShell)
            if (const vx::SpriteInfo* s = shellSpriteIfReady(*atlas, name)) draw->uploadAhead(s->texture);
    } else if (scene == MainManager::kMenuScene) {
        const MainManager* manager = runtime.rememberedInstance<MainManager>();
        if (!manager) return;
        if (manager->isInvoking("LoadGame")) {
            askDuel(*draw, *atlas);
            askKits(*draw, *manager);
        } else if (manager->m_GameState == MainManager::GameState::Menu) {
            static bool prefetched = false;
            if (!prefetched) prefetchMenuSprites(n.teamChoice);
            prefetched = true;
            askMenuSprites(*draw, *atlas, n.teamChoice);
        }
    } else if (scene == MainManager::kGameScene) {
        if (const MainManager* manager = runtime.rememberedInstance<MainManager>()) askKits(*draw, *manager);
        if (SimpleMatchLogic::share && SimpleMatchLogic::share->isFinished()) askMenuSprites(*draw, *atlas, n.backToMenu);
    }
}

}  // namespace content
