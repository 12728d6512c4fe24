/*
 * Stacks the menu's background pictures inside one container on the given canvas.
 */
#include "content/menu/Backdrop.h"

#include "content/menu/MenuWidgets.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFactory.h"

namespace content {

void buildMenuBackdrop(vx::Transform& canvas) {
    vx::Widget& back = vx::UiFactory::container(canvas, "Backdrop");
    vx::Transform& t = back.transform();
    vx::UiFactory::sprite(t, "Sky", "menu_sky").stretch();
    // The stands and the pitch span the screen's width at a fixed height.
    vx::Sprite& pitch = vx::UiFactory::sprite(t, "Pitch", "menu_pitch");
    // The anchors run from the left to the right bottom corner, so a width of 0 means exactly the
    // screen's width.
    pitch.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    pitch.setPivot({0.5f, 0.0f});
    pitch.setSize({0.0f, 220.0f});
    vx::Sprite& stands = vx::UiFactory::sprite(t, "Stands", "menu_stands");
    stands.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    stands.setPivot({0.5f, 0.0f});
    stands.setSize({0.0f, 170.0f});
    // Starts 2 below the pitch's top edge at 220, so no gap shows between them.
    stands.setPosition({0.0f, 218.0f});
    // The offsets push each light outward and up past its corner.
    menuPicture(t, "Floodlight Left", "menu_light", vx::Anchor::TopLeft, {-70.0f, 80.0f}, {320.0f, 320.0f});
    menuPicture(t, "Floodlight Right", "menu_light", vx::Anchor::TopRight, {70.0f, 80.0f}, {320.0f, 320.0f});
}

}  // namespace content
