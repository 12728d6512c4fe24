/*
 * Supplies the pictures of the inbox panels and builds those panels and the settings popup onto a
 * finished title screen. One table, shellArt(), pairs each sprite name with the function that
 * draws it, and the same name serves as the art cache key, so a picture prefetched on a worker is
 * the one registered later. The panel builders only create widgets and hand them to the Messages,
 * Achivement and PopupManager components, which run the panels from then on. Entries are built in
 * pairs, a normal object and a hidden dimmed twin.
 */
#include "content/menu/ShellPanels.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/art/ShellArt.h"
#include "content/menu/MenuSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/TitleScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/ArtCache.h"
#include "platform/ui/AlphaController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiFactory.h"
#include "shell/Achivement.h"
#include "shell/Messages.h"
#include "shell/PopupManager.h"
#include "tournament/GameTexts.h"

namespace content {

namespace {

using vx::art::InboxIcon;

}  // namespace

namespace {

// The shell's pictures by sprite name.
std::vector<std::pair<std::string, std::function<vx::Image()>>> shellArt() {
    // Building this list draws nothing: each entry holds a name and a function to call later, so
    // the callers below can rebuild it freely.
    std::vector<std::pair<std::string, std::function<vx::Image()>>> art;
    const struct {
        const char* name;
        InboxIcon icon;
    } icons[] = {{"inbox_message", InboxIcon::Message},
                 {"inbox_achievement", InboxIcon::Achievement},
                 {"inbox_heart", InboxIcon::Heart},
                 {"inbox_coins", InboxIcon::Coins},
                 {"inbox_back", InboxIcon::Back}};
    for (const auto& i : icons) {
        // Copied out of the table because the functions outlive it: icons is a local array, and a
        // reference into it would dangle once shellArt() returns.
        const InboxIcon icon = i.icon;
        art.emplace_back(i.name, [icon] { return vx::art::makeInboxButton(icon, false); });
        art.emplace_back(std::string(i.name) + "_dim", [icon] { return vx::art::makeInboxButton(icon, true); });
    }
    // The badges: two unread, then one; the panels pick the second by these names.
    for (const char* prefix : {"count_0", "message_alram_0", "achivement_alram_0"})
        for (int n : {1, 2})
            art.emplace_back(prefix + std::to_string(n) + "@sprite", [n] { return vx::art::makeCountBadge(n); });
    art.emplace_back("end_star", vx::art::makeEndStar);
    return art;
}

}  // namespace

// Names the atlas already holds are skipped, so a second call, or one after shellSpriteIfReady()
// has registered some of them, adds only what is left.
void installShellSprites() {
    vx::SpriteAtlas& atlas = vx::Runtime::current().system<vx::SpriteAtlas>();
    for (const auto& [name, make] : shellArt())
        if (!atlas.contains(name)) addCachedSprite(atlas, name, name, make);
}

void prefetchShellSprites() {
    // The key must stay equal to the one given to addCachedSprite(), here the sprite name, or the
    // picture made ahead would not be found.
    for (auto& [name, make] : shellArt()) vx::ArtCache::prefetch(name, std::move(make));
}

const vx::SpriteInfo* shellSpriteIfReady(vx::SpriteAtlas& atlas, const std::string& name) {
    if (atlas.contains(name)) return atlas.find(name);
    // Asked before registering, so that addCachedSprite() finds the picture made and the caller
    // does not wait for it to be drawn.
    if (!vx::ArtCache::ready(name)) return nullptr;
    // The cache may hold pictures that are not the shell's; a ready name with no entry in this
    // list ends in null.
    for (auto& [shellName, make] : shellArt())
        if (shellName == name) return &addCachedSprite(atlas, name, name, std::move(make));
    return nullptr;
}

namespace {

// The offset runs from the parent's top-right corner: {6, 6} moves the badge up and out past a
// round button's edge, {-24, -22} moves it in and down onto a card.
vx::GameObject& badge(vx::Transform& parent, const char* name, const char* sprite, vx::Vec2 at) {
    return menuPicture(parent, name, sprite, vx::Anchor::TopRight, at, {40, 40}).gameObject();
}

// A button that is only a picture the panel hit-tests by name; its dimmed twin waits hidden on
// the same spot.
std::pair<vx::GameObject*, vx::GameObject*> entryIcon(vx::Transform& row, const char* name, const char* dimName,
                                                      const char* sprite) {
    // There is no Button here, so the sprite itself must be a raycast target to be hit. The "_dim"
    // suffix used for the twin has to match the names made in shellArt().
    vx::Sprite& normal = menuPicture(row, name, sprite, vx::Anchor::Left, {20, 0}, {84, 84});
    normal.setRaycastTarget(true);
    normal.setTouchSize(vx::Vec2(vx::kFingertip));
    vx::Sprite& dim = menuPicture(row, dimName, std::string(sprite) + "_dim", vx::Anchor::Left, {20, 0}, {84, 84});
    dim.setRaycastTarget(true);
    dim.setTouchSize(vx::Vec2(vx::kFingertip));
    // Only one twin may be active at a time, as both take presses on the same spot. The pair is
    // returned normal first, the order the std::tie calls rely on.
    dim.gameObject().setActive(false);
    return {&normal.gameObject(), &dim.gameObject()};
}

// Up to three lines at full size beside the icon; beside a progress bar the text keeps clear of it.
std::pair<vx::GameObject*, vx::GameObject*> entryText(vx::Transform& row, const char* name, const std::string& text,
                                                      bool besideBar = false) {
    // The icon ends at 20 + 84 = 104 and the text starts at 124. Beside a bar it ends at 124 + 264
    // = 388; in a 608 wide row the bar begins at 608 - 24 - 180 = 404, which leaves 16 between
    // them.
    const vx::Vec2 box{besideBar ? 264.0f : 440.0f, 104.0f};
    vx::Label& normal = menuText(row, name, text, 26, kMenuInk, vx::Anchor::Left, {124, 0}, box);
    normal.setAlignment(vx::Label::HAlign::Left);
    normal.setWrap(true);
    vx::Label& dim =
        menuText(row, std::string(name) + " read", text, 26, vx::rgba8(170, 174, 182), vx::Anchor::Left, {124, 0}, box);
    dim.setAlignment(vx::Label::HAlign::Left);
    dim.setWrap(true);
    dim.gameObject().setActive(false);
    return {&normal.gameObject(), &dim.gameObject()};
}

std::pair<vx::GameObject*, vx::GameObject*> entryBar(vx::Transform& row, const char* name, float value) {
    // Makes both twins with the same place and value, so swapping them changes the colour and not
    // the length. A bar without a fill widget keeps its own look.
    const auto bar = [&](const std::string& n, const vx::Vec4& colour) {
        vx::ProgressBar& b = vx::UiFactory::progressBar(row, n);
        b.widget()->place(vx::Anchor::Right, {-24, -26}, {180, 18});
        b.setValue(value);
        if (vx::Widget* fill = b.fill()) fill->setColor(colour);
        return &b.gameObject();
    };
    vx::GameObject* normal = bar(name, kMenuGold);
    vx::GameObject* dim = bar(std::string(name) + "_dim", vx::rgba8(170, 174, 182));
    dim->setActive(false);
    return {normal, dim};
}

// Plain pointers into the widget tree, which the struct does not own: the root to show or hide,
// the card for extra parts such as a count badge, and the list that takes the rows.
struct Popup {
    vx::GameObject* popup;
    vx::Transform* card;
    vx::GameObject* list;
};

Popup popup(vx::Transform& screen, const char* name, const std::string& title, const char* backName) {
    vx::Widget& root = vx::UiFactory::container(screen, name);
    // The popup starts both transparent and inactive, so whatever opens it must activate the root
    // and raise this alpha as well.
    root.gameObject().addComponent<vx::AlphaController>().alpha = 0.0f;
    vx::Sprite& shade = vx::UiFactory::sprite(root.transform(), std::string(name) + " Shade", "ui_white");
    shade.stretch();
    shade.setColor({0.0f, 0.02f, 0.1f, 0.55f});
    // Covers the whole screen and takes the pointer, so while the popup is open a press beside the
    // card does not reach the title's buttons.
    shade.setRaycastTarget(true);
    vx::Sprite& card = menuCard(root.transform(), std::string(name) + " Card");
    card.place(vx::Anchor::Center, {0, -10}, {640, 450});
    menuCardHeader(card.transform(), std::string(name) + " Header", 84);
    menuText(card.transform(), std::string(name) + " Title", title, 40, kMenuWhite, vx::Anchor::Top, {0, -14},
             {460, 60});
    menuButton(card.transform(), backName, "inbox_back", vx::Anchor::TopLeft, {-14, 14}, {84, 84}).cancelAction = true;
    vx::Widget& list = vx::UiFactory::container(card.transform(), std::string(name) + " List");
    list.stretch(16, 20, 16, 100);
    // Done last, once the parts exist; the caller goes on adding rows to the hidden list.
    root.gameObject().setActive(false);
    return {&root.gameObject(), &card.transform(), &list.gameObject()};
}

// Hangs a row from the top edge of the list at the list's full width, so y is zero or negative.
// Rows are 130 high: one at 0 and the next at -150 leave a gap of 20.
vx::Transform& row(vx::GameObject& list, const char* name, float y) {
    vx::Widget& r = vx::UiFactory::container(list.transform(), name);
    r.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r.setPivot({0.5f, 1.0f});
    r.setSize({0.0f, 130.0f});
    r.setPosition({0.0f, y});
    return r.transform();
}

}  // namespace

void buildInboxPanels(const TitleScreen& title) {
    vx::Transform& screen = title.screen->transform();
    // The title artwork fades out while a panel is open and back when it closes.
    vx::GameObject* backdrop = vx::GameObject::find("title");
    // The object named "title" must exist by now. Both panels get this one backdrop as their
    // onoffPaner, so they fade the same artwork.
    backdrop->addComponent<vx::AlphaController>();

    // Top middle, between the floodlights, clear of the title and of the buttons along the bottom.
    vx::Transform& layer = *title.inboxLayer;
    // The two buttons mirror each other about the middle: 88 wide and centred at -56 and 56, they
    // leave 24 between them.
    vx::Button& openMessages =
        menuButton(layer, "menu03_message", "inbox_message", vx::Anchor::Top, {-56, -18}, {88, 88});
    vx::Button& openAchievements =
        menuButton(layer, "menu04_achivement", "inbox_achievement", vx::Anchor::Top, {56, -18}, {88, 88});

    auto& messages = title.screen->addComponent<Messages>();
    // Both badges start on the "2" picture, matching the two entries built below.
    messages.alramImageOut = &badge(openMessages.transform(), "Messages Badge", "message_alram_02@sprite", {6, 6});
    const Popup m = popup(screen, "Messages Popup", GameTexts::get("inbox.messages"), "button_back");
    messages.alramImageIn = &badge(*m.card, "Messages Count", "count_02@sprite", {-24, -22});
    messages.Popup = m.popup;
    messages.onoffPaner = backdrop;
    messages.scrollBox = m.list;
    vx::GameObject& welcome = *m.list;
    vx::Transform& first = row(welcome, "Message 1", 0);
    std::tie(messages.heartNormal, messages.heartDim) = entryIcon(first, "heart_normal", "heart_dim", "inbox_heart");
    std::tie(messages.list01Normal, messages.list01Dim) =
        entryText(first, "Message 1 Text",
                  GameTexts::get("inbox.welcome"));
    vx::Transform& second = row(welcome, "Message 2", -150);
    std::tie(messages.coinsNormal, messages.conisDim) = entryIcon(second, "conis_normal", "conis_dim", "inbox_coins");
    std::tie(messages.list02Normal, messages.list02Dim) =
        entryText(second, "Message 2 Text",
                  GameTexts::get("inbox.tip"));

    auto& achievements = title.screen->addComponent<Achivement>();
    achievements.alramImageOut =
        &badge(openAchievements.transform(), "Achievements Badge", "achivement_alram_02@sprite", {6, 6});
    const Popup a = popup(screen, "Achievements Popup", GameTexts::get("inbox.achievements"), "Btn_back");
    achievements.Popup = a.popup;
    achievements.onoffPaner = backdrop;
    achievements.scrollBox = a.list;
    vx::Transform& goal = row(*a.list, "Achievement 1", 0);
    std::tie(achievements.heartNormal, achievements.heartDim) =
        entryIcon(goal, "heart_btn", "heart_btn_dim", "inbox_heart");
    entryText(goal, "Achievement 1 Text", GameTexts::get("inbox.firstDuel"), true);
    // The bar values are fixed here when the panel is built: full for the first goal, 0.4 for the
    // second.
    std::tie(achievements.progress_02, achievements.progress_02_dim) = entryBar(goal, "progress_02", 1.0f);
    vx::Transform& champion = row(*a.list, "Achievement 2", -150);
    std::tie(achievements.coinsNormal, achievements.conisDim) =
        entryIcon(champion, "coins_btn", "coins_btn_dim", "inbox_coins");
    entryText(champion, "Achievement 2 Text", GameTexts::get("inbox.reachFinal"), true);
    std::tie(achievements.progress_03, achievements.progress_03_dim) = entryBar(champion, "progress_03", 0.4f);
}

// Call this once, after the title screen is built: each call adds another PopupManager and another
// pair of click handlers. If either named object is missing it returns early and the two buttons
// get no handler.
void addSettingsPopup(const TitleScreen& title) {
    vx::GameObject* panel = vx::GameObject::find("settings_bg");
    vx::GameObject* box = vx::GameObject::find("Settings");
    if (!panel || !box) return;
    auto& popup = box->transform().parent()->gameObject().addComponent<PopupManager>();
    popup.popUp = panel;
    popup.containBox = box;
    // Scaled to nothing so that the panel starts closed, though its object stays active.
    panel->transform().setLocalScale(vx::Vec3(0.0f));
    // The capture refers to the component itself, not to the local name, so it holds after this
    // function returns for as long as the PopupManager lives.
    title.settings->onClick.push_back([&popup] { popup.PopupOpen(); });
    title.close->onClick.push_back([&popup] { popup.PopupClose(); });
}

}  // namespace content
