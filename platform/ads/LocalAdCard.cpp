/*
 * Builds and runs the full-screen advertisement card. open() lays out a canvas, attaches the card
 * component to it and stores the caller's callbacks. From then on update() counts down on the
 * close button's caption, enables the button when the time is up and also listens for Escape.
 * Button and key both end in close(), which checks the time again, so the callback for closing
 * runs once and not early.
 */
#include "platform/ads/LocalAdCard.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace vx {

namespace {
constexpr int kSortOrder = 1000;  // above the game's screens and popups
const Vec4 kBackdrop{0.02f, 0.04f, 0.08f, 0.96f};

// For other networks the pointer refers to the argument's own characters, so it is valid only
// while that string lives.
const char* displayName(const std::string& network) { return network == "PlavoAds" ? "Plavo Ads" : network.c_str(); }
}  // namespace

LocalAdCard& LocalAdCard::open(const std::string& network, const HouseAd& ad, std::function<void()> onClosed,
                               std::function<void()> onClicked) {
    Runtime& rt = Runtime::current();
    rt.beginBuild();
    Canvas& canvas = UiFactory::canvas("Ad Card " + network);
    canvas.setSortOrder(kSortOrder);
    GameObject::dontDestroyOnLoad(canvas.gameObject());
    Transform& root = canvas.transform();

    // The backdrop takes every press, so nothing under the card is touched while it is up.
    Sprite& backdrop = UiFactory::sprite(root, "Backdrop", "");
    backdrop.stretch();
    backdrop.setColor(kBackdrop);
    backdrop.setRaycastTarget(true);

    // The card fills the screen less a margin; upright, the margin is narrower at the sides and
    // deeper at the top and bottom. Its texts span the card's width less their own margins.
    const bool upright = Screen::isPortrait();
    Button& body = UiFactory::button(root, "Card", "", 28.0f);
    body.widget()->stretch(upright ? 40.0f : 160.0f, upright ? 260.0f : 110.0f, upright ? 40.0f : 160.0f,
                           upright ? 280.0f : 130.0f);
    body.widget()->setColor(UiFactory::kPanelColor);
    // Stretches a widget between the card's left and right edges. The negative width is the space
    // left free: a margin of 24 gives -48. Call it after place(), whose size has a width of 0
    // here.
    const auto acrossCard = [](Widget& w, float margin) {
        w.setAnchors({0.0f, w.anchorMin().y}, {1.0f, w.anchorMax().y});
        w.setSize({-2.0f * margin, w.size().y});
    };

    Label& caption =
        UiFactory::label(body.transform(), "Label - Network", ad.label + " \xC2\xB7 " + displayName(network), 24.0f);
    caption.place(Anchor::TopLeft, {24.0f, -16.0f}, {0.0f, 34.0f});
    acrossCard(caption, 24.0f);
    caption.setAlignment(Label::HAlign::Left);
    caption.setColor(UiFactory::kAccentColor);
    caption.setShrinkToFit(true);

    Label& heading = UiFactory::label(body.transform(), "Label - Heading", ad.heading, 64.0f);
    heading.place(Anchor::Top, {0.0f, -70.0f}, {0.0f, 90.0f});
    acrossCard(heading, 40.0f);
    heading.setStyle(FontStyle::Bold);
    heading.setShrinkToFit(true);

    Label& text = UiFactory::label(body.transform(), "Label - Text", ad.text, 34.0f);
    text.place(Anchor::Center, {0.0f, -40.0f}, {0.0f, 220.0f});
    acrossCard(text, 60.0f);
    text.setWrap(true);
    text.setShrinkToFit(true);

    // With a picture the text moves up by 50 and its height drops from 220 to 160 to clear the
    // space below. place() sets the width again, so acrossCard() has to follow it once more.
    if (!ad.picture.empty()) {
        Sprite& picture = UiFactory::sprite(body.transform(), "Picture", ad.picture);
        picture.place(Anchor::Bottom, {0.0f, 24.0f}, {170.0f, 170.0f});
        picture.setPreserveAspect(true);
        text.place(Anchor::Center, {0.0f, 10.0f}, {0.0f, 160.0f});
        acrossCard(text, 60.0f);
    }

    Button& close = UiFactory::button(root, "btn_close", ad.close, 26.0f);
    close.widget()->place(Anchor::TopRight, {-40.0f, -30.0f}, {220.0f, 64.0f});
    close.widget()->setTouchSize(Vec2(kFingertip));
    // Stays disabled until update() finds the minimum time over.
    close.setInteractable(false);
    close.cancelAction = true;  // a pad's back button closes it too
    rt.endBuild();

    LocalAdCard& card = canvas.gameObject().addComponent<LocalAdCard>();
    card._network = network;
    card._closeCaption = ad.close;
    card._openedAt = rt.time().unscaledTime;
    card._closeButton = &close;
    // update() writes the countdown into this child of the button, so its name has to stay
    // "Label".
    card._closeLabel = close.transform().find("Label")->gameObject().getComponent<Label>();
    card._onClosed = std::move(onClosed);
    card._onClicked = std::move(onClicked);
    close.onClick.push_back([&card] { card.close(); });
    body.onClick.push_back([&card] {
        if (!card._closed && card._onClicked) card._onClicked();
    });
    // Writes the first countdown at once, so the card does not appear with a bare caption.
    card.update();
    return card;
}

// Unscaled time keeps running when the game's time scale is zero.
bool LocalAdCard::canClose() const {
    return !_closed && Runtime::current().time().unscaledTime - _openedAt >= kMinimumSeconds;
}

bool LocalAdCard::close() {
    if (!canClose()) return false;
    // Set before the callback, so a second press or an Escape in the same frame is refused by
    // canClose().
    _closed = true;
    GameObject::destroy(gameObject());
    if (_onClosed) _onClosed();
    return true;
}

void LocalAdCard::update() {
    if (_closed) return;
    // Rounded up for the caption: 0.5 s after opening, 1.5 s are left and it reads "Close (2)"; at
    // 1.2 s, 0.8 s are left and it reads "Close (1)".
    const double left = kMinimumSeconds - (Runtime::current().time().unscaledTime - _openedAt);
    if (left > 0.0) {
        _closeLabel->setText(_closeCaption + " (" + std::to_string(static_cast<int>(std::ceil(left))) + ")");
        return;
    }
    // The button's own state marks whether this step is done, so the caption is restored once and
    // not every frame.
    if (!_closeButton->interactable()) {
        _closeButton->setInteractable(true);
        _closeLabel->setText(_closeCaption);
    }
    if (Input::getKeyDown(Key::Escape)) close();
}

}  // namespace vx
