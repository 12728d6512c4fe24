/*
 * Draws small interface pictures in code: the makers lay flat colours on a Canvas from back to
 * front and resolve it to an Image. Buttons and the end star use 100-unit coordinates, so their
 * shapes scale with the pixel size, while the badge works in pixels and adds its text after
 * resolving.
 */
#include "content/art/ShellArt.h"

#include <string>

#include "content/art/Canvas.h"
#include "content/art/Lettering.h"
#include "content/art/Shape.h"

namespace vx::art {

namespace {

Rgba colourOf(InboxIcon icon, bool dim) {
    // Tested before the icon, so dimmed buttons all share one grey.
    if (dim) return {150, 156, 166};
    switch (icon) {
        case InboxIcon::Message:
            return {44, 122, 232};
        case InboxIcon::Achievement:
            return {246, 160, 30};
        case InboxIcon::Heart:
            return {226, 64, 96};
        case InboxIcon::Coins:
            return {236, 178, 30};
        case InboxIcon::Back:
            return {90, 100, 120};
    }
    return {};
}

// The icon in a 100 x 100 box centred on (50, 50).
Shape iconShape(InboxIcon icon) {
    switch (icon) {
        case InboxIcon::Message: {
            const Shape body = Shape::rect(26, 34, 74, 68);
            const Shape flap = Shape::polygon({{26, 34}, {74, 34}, {50, 54}});
            // The flap's band narrows the hole cut just before it: at y = 44 the opening starts at
            // x = 42.5 rather than 39.5.
            return body.minus(Shape::polygon({{29, 37}, {71, 37}, {50, 51}}))
                .plus(flap.minus(Shape::polygon({{30, 34}, {70, 34}, {50, 50}})));
        }
        case InboxIcon::Achievement:
            return Shape::star(50, 52, 26, 11, 5, -90);
        case InboxIcon::Heart:
            // At y = 47 the lobes' outer sides are near x = 29 and 71, where the triangle's top
            // corners take over the outline.
            return Shape::circle(40, 42, 12)
                .plus(Shape::circle(60, 42, 12))
                .plus(Shape::polygon({{29, 47}, {71, 47}, {50, 72}}));
        case InboxIcon::Coins:
            return Shape::circle(50, 50, 23).minus(Shape::ring(50, 50, 16, 3)).plus(Shape::star(50, 50, 9, 4, 5, -90));
        case InboxIcon::Back:
            return Shape::polygon({{30, 50}, {50, 32}, {50, 44}, {70, 44}, {70, 56}, {50, 56}, {50, 68}});
    }
    return Shape::rect(0, 0, 0, 0);
}

}  // namespace

Image makeInboxButton(InboxIcon icon, bool dim, int diameter) {
    Canvas c(diameter, diameter, 100, 100);
    const Rgba base = colourOf(icon, dim);
    c.fill(Shape::circle(50, 53, 44), {0, 0, 0, 90});  // drop shadow
    c.fill(Shape::circle(50, 50, 44), base);
    c.fill(Shape::ring(50, 50, 42.5f, 3), {255, 255, 255, 90});
    c.fill(iconShape(icon), dim ? Rgba{232, 234, 238} : Rgba{255, 255, 255});
    return c.resolve();
}

Image makeCountBadge(int count) {
    Canvas c(64, 64, 64, 64);
    c.fill(Shape::circle(32, 32, 30), {255, 255, 255});
    c.fill(Shape::circle(32, 32, 26), {220, 40, 48});
    Image img = c.resolve();
    LetterStyle style;
    // The size is fixed, so extra digits widen the text against a red disc 52 pixels across.
    style.size = 36;
    paintLettering(img, std::to_string(count), 32, 33, style);
    return img;
}

Image makeEndStar() {
    Canvas c(128, 128, 100, 100);
    // Lies 4 units lower than the star painted over it, so it shows below.
    c.fill(Shape::star(50, 54, 46, 20, 5, -90), {0, 0, 0, 80});
    c.fill(Shape::star(50, 50, 46, 20, 5, -90), {196, 120, 16});
    c.fill(Shape::star(50, 50, 40, 17, 5, -90), {255, 206, 60});
    c.fill(Shape::star(50, 46, 22, 9, 5, -90), {255, 236, 150});
    return c.resolve();
}

}  // namespace vx::art
