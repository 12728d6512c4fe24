/*
 * Draws the menu and stadium pictures in code, each into a fresh Image that it returns by value. A
 * maker layers shapes from back to front, so the order of its paint calls decides what covers
 * what. Shapes are signed distances, negative inside, and are combined by arithmetic: min joins
 * two, max keeps their overlap, max with a negated one cuts a hole, and abs(d) - w leaves an
 * outline 2w thick. Translated lettering goes through word(), and the shared helpers for shadows,
 * button bodies and the football keep the pictures alike. The makers keep no state of their own
 * between calls.
 */
#include "content/art/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art/Lettering.h"
#include "content/art/Paint.h"
#include "tournament/GameTexts.h"

namespace vx::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What the artwork says in a language, from the game's texts: English where it has no word of its own.
const std::string& word(const char* what, std::string_view language) {
    // Only the part after "lettering." is passed in, so a new word needs its text under that
    // prefix.
    return GameTexts::get(std::string("lettering.") + what, language);
}

constexpr Rgba kNavy{16, 30, 78};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kGoldTop{255, 240, 150};
constexpr Rgba kGoldBottom{245, 158, 24};

// A soft drop shadow of a rounded box.
void boxShadow(Image& img, float cx, float cy, float hw, float hh, float r, float blur, int alpha) {
    // The cast keeps just the low eight bits, so alpha has to be 0..255.
    paintShape(
        img, [=](float x, float y) { return roundedBox(x, y, cx, cy, hw, hh, r); },
        Rgba{0, 0, 0, static_cast<std::uint8_t>(alpha)}, blur);
}

// A raised button body: a darker lip below, the face in a gradient, and a gloss on its upper half.
void buttonBody(Image& img, const Distance& face, float top, float bottom, Rgba light, Rgba dark, Rgba lip) {
    // Sampling the face at y - 6 moves it 6 pixels down. The face painted next hides all but the
    // lower strip, so callers must leave at least 6 pixels below bottom.
    paintShape(
        img, [&](float x, float y) { return face(x, y - 6.0f); }, lip);
    paintShape(img, face, vertical(light, dark, top, bottom));
    // Adding 4 shrinks the face by 4 pixels on every side, and max cuts it off at the middle. For
    // the start button, top 10 and bottom 102, the gloss ends at y 56.
    paintShape(
        img, [&](float x, float y) { return std::max(face(x, y) + 4.0f, y - (top + bottom) * 0.5f); },
        vertical(Rgba{255, 255, 255, 90}, Rgba{255, 255, 255, 10}, top, (top + bottom) * 0.5f));
}

// A football: white with black patches, lit from the top left.
void football(Image& img, float cx, float cy, float r) {
    paintShape(
        img, [=](float x, float y) { return circle(x, y, cx, cy + r * 0.08f, r); }, Rgba{0, 0, 0, 90}, r * 0.2f);
    paintShape(
        img, [=](float x, float y) { return circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            // Distance from a highlight set 0.35 r left of and above the centre, divided by 1.6 r.
            // The farthest rim point is about 1.495 r away, giving 0.93, so the shading nearly
            // reaches the grey without flattening out before the edge.
            const float d = std::hypot(x - (cx - r * 0.35f), y - (cy - r * 0.35f)) / (r * 1.6f);
            return mix(kWhite, Rgba{170, 180, 196}, d);
        });
    // Paints one patch with its corners on a circle of radius size, the first at angle turn. The
    // max with the ball's circle trims whatever would stick out past the rim.
    auto pentagon = [&](float px, float py, float size, float turn) {
        std::vector<Point> pts;
        for (int i = 0; i < 5; ++i) {
            const float a = turn + i * 2 * kPi / 5;
            pts.push_back({px + size * std::cos(a), py + size * std::sin(a)});
        }
        paintShape(
            img, [&, pts](float x, float y) { return std::max(polygon(x, y, pts), circle(x, y, cx, cy, r - 1.0f)); },
            Rgba{24, 26, 34});
    };
    pentagon(cx, cy, r * 0.34f, -kPi / 2);
    for (int i = 0; i < 5; ++i) {
        // The rim patches sit at 0.95 r, so the trim leaves only their inner part. Turning by a
        // further 36 degrees, half the step between corners, points one corner at the ball's
        // centre, facing a corner of the middle patch: they stand at 0.65 r and 0.34 r.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        pentagon(cx + std::cos(a) * r * 0.95f, cy + std::sin(a) * r * 0.95f, r * 0.3f, a + kPi / 5);
    }
    paintShape(
        img, [=](float x, float y) { return std::abs(circle(x, y, cx, cy, r - 1.0f)) - 1.2f; }, Rgba{20, 24, 40, 200});
}

}  // namespace

// Only the ribbon's subtitle follows the language; the name is a fixed text.
Image makeTitleArt(std::string_view language) {
    Image img(860, 360);
    // A dark halo so the name reads on any part of the stadium.
    paintShape(
        img, [](float x, float y) { return std::hypot((x - 430) / 1.9f, (y - 170) / 0.9f) - 150.0f; },
        Rgba{6, 12, 40, 120}, 60.0f);
    // The ribbon under the name, its folded tails first.
    const float ry = 282.0f, rh = 34.0f;
    for (int side : {-1, 1}) {
        // side mirrors the ribbon's ends about x 430: edges at 130 and 730, tips at 58 and 802.
        // The edges match the lower corners of the band below, so the two have to move together.
        const float edge = 430.0f + side * 300.0f, tip = 430.0f + side * 372.0f;
        // Five corners, the fourth side notched 22 pixels inward to make a swallowtail. The tail
        // hangs 14 pixels lower than the band, which makes it look folded behind.
        const std::vector<Point> tail = {{edge, ry - rh + 14},
                                         {tip, ry - rh + 14},
                                         {tip - side * 22.0f, ry + 10},
                                         {tip, ry + rh + 14},
                                         {edge, ry + rh + 14}};
        paintShape(
            img, [tail](float x, float y) { return polygon(x, y, tail); }, Rgba{150, 18, 30});
        // The dark triangle fills the 14 pixel step between the band's lower edge at y 316 and the
        // tail's at 330, as the underside of the fold.
        const std::vector<Point> fold = {{edge, ry + rh}, {edge - side * 30.0f, ry + rh}, {edge, ry + rh + 14}};
        paintShape(
            img, [fold](float x, float y) { return polygon(x, y, fold); }, Rgba{90, 8, 16});
    }
    const std::vector<Point> band = {{160, ry - rh}, {700, ry - rh}, {700 + 30, ry + rh}, {160 - 30, ry + rh}};
    // The same outline, softened by 8 pixels, goes down first, so only its blurred rim shows
    // around the crisp band.
    paintShape(
        img, [band](float x, float y) { return polygon(x, y, band) + 0.0f; }, Rgba{0, 0, 0, 80}, 8.0f);
    paintShape(
        img, [band](float x, float y) { return polygon(x, y, band); },
        vertical(Rgba{236, 52, 58}, Rgba{180, 24, 36}, ry - rh, ry + rh));
    LetterStyle sub;
    sub.size = 34.0f;
    sub.outline = Rgba{110, 10, 20};
    sub.outlineWidth = 2.5f;
    // Kept below the band's narrowest width, 540 pixels along its top edge.
    sub.maxWidth = 500.0f;
    sub.tracking = 2.0f;
    paintLettering(img, word("subtitle", language), 430.0f, ry, sub);

    football(img, 770.0f, 64.0f, 46.0f);
    // Speed lines behind the ball.
    for (int i = 0; i < 3; ++i) {
        // Each line is 14 pixels shorter than the one above: 70, 56, 42. They share the right end
        // at x 708, which stops 16 pixels short of the ball's left edge at 724.
        const float y = 44.0f + i * 20.0f, len = 70.0f - i * 14.0f;
        paintShape(
            img, [=](float x, float yy) { return segment(x, yy, 700 - len, y + 10, 708, y + 6, 3.5f); },
            Rgba{255, 255, 255, 150});
    }

    LetterStyle name;
    name.size = 150.0f;
    name.top = kGoldTop;
    name.bottom = kGoldBottom;
    name.outline = kNavy;
    name.outlineWidth = 11.0f;
    name.shadow = Rgba{0, 0, 0, 150};
    name.shadowOffsetY = 12.0f;
    name.shadowBlur = 5.0f;
    name.slant = 0.16f;
    name.tracking = 2.0f;
    name.maxWidth = 740.0f;
    // Painted last so that the name lies over the halo, ribbon and ball wherever its outline or
    // shadow reaches them.
    paintLettering(img, "VALDORIX", 430.0f, 150.0f, name);
    return img;
}

Image makeStartButton(std::string_view language) {
    Image img(400, 124);
    // The centre sits above the middle of the 124 pixel image to leave room underneath: the face
    // ends at y 102, the lip at 108 and the shadow's box at 112, before its softening. A radius
    // equal to hh makes the ends half circles.
    const float cx = 200, cy = 56, hw = 186, hh = 46;
    boxShadow(img, cx, cy + 10, hw, hh, hh, 10.0f, 110);
    buttonBody(
        img, [=](float x, float y) { return roundedBox(x, y, cx, cy, hw, hh, hh); }, cy - hh, cy + hh,
        Rgba{142, 226, 62}, Rgba{46, 156, 34}, Rgba{24, 98, 24});
    LetterStyle s;
    s.size = 56.0f;
    s.outline = Rgba{20, 92, 22};
    s.outlineWidth = 4.0f;
    s.shadow = Rgba{0, 60, 0, 110};
    s.shadowOffsetY = 4.0f;
    s.maxWidth = 300.0f;
    s.tracking = 2.0f;
    paintLettering(img, word("start", language), cx, cy, s);
    return img;
}

Image makeLoadingBanner(std::string_view language) {
    Image img(560, 96);
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 280, 48, 270, 38, 38); }, Rgba{8, 16, 48, 210});
    paintShape(
        img, [](float x, float y) { return std::abs(roundedBox(x, y, 280, 48, 270, 38, 38)) - 1.5f; },
        Rgba{120, 170, 255, 160});
    football(img, 58.0f, 48.0f, 24.0f);
    LetterStyle s;
    s.size = 38.0f;
    s.top = kWhite;
    s.bottom = Rgba{200, 220, 255};
    // Centred on x 290, 360 pixels span 110 to 470. That clears the ball, which ends at 82, and
    // the first dot, which starts at 481.
    s.maxWidth = 360.0f;
    s.tracking = 3.0f;
    paintLettering(img, word("loading", language), 290.0f, 48.0f, s);
    for (int i = 0; i < 3; ++i)
        paintShape(
            img, [=](float x, float y) { return circle(x, y, 486.0f + i * 18.0f, 56.0f, 5.0f); }, Rgba{255, 210, 60});
    return img;
}

Image makeSettingsPanel(std::string_view language) {
    Image img(620, 440);
    boxShadow(img, 310, 228, 296, 204, 30, 12.0f, 120);
    const auto panel = [](float x, float y) { return roundedBox(x, y, 310, 220, 300, 210, 30); };
    // Fills the whole panel with the header's blue, then the white body covers it from y 100 down.
    // The gradient therefore ends at 100, so that its full range shows in the header.
    paintShape(img, panel, vertical(Rgba{58, 128, 232}, Rgba{30, 82, 190}, 10, 100));
    // The white body below the header band.
    paintShape(
        img, [&](float x, float y) { return std::max(panel(x, y), 100.0f - y); }, Rgba{246, 248, 253});
    LetterStyle head;
    head.size = 46.0f;
    head.outline = Rgba{16, 50, 130};
    head.outlineWidth = 3.0f;
    head.maxWidth = 420.0f;
    head.tracking = 2.0f;
    paintLettering(img, word("settings", language), 310.0f, 55.0f, head);

    // Row centres; the divider below is drawn at y 255, midway between them, and has to follow if
    // they change.
    const float rows[2] = {190.0f, 320.0f};
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 310, 255, 260, 1, 1); }, Rgba{214, 222, 236});
    for (int i = 0; i < 2; ++i) {
        const float cy = rows[i], ix = 92.0f;
        paintShape(
            img, [=](float x, float y) { return circle(x, y, ix, cy, 36.0f); },
            vertical(Rgba{255, 196, 60}, Rgba{240, 136, 20}, cy - 36, cy + 36));
        if (i == 0) {
            // A pair of quavers.
            paintShape(
                img, [=](float x, float y) { return circle(x, y, ix - 12, cy + 14, 8.0f); }, kWhite);
            paintShape(
                img, [=](float x, float y) { return circle(x, y, ix + 12, cy + 8, 8.0f); }, kWhite);
            // Each stem stands just inside the right edge of its note head, 7 pixels from the
            // head's centre, so the round head and the upright join without a gap. The right note
            // is 6 pixels higher, and the beam slants to match.
            paintShape(
                img, [=](float x, float y) { return segment(x, y, ix - 5, cy + 14, ix - 5, cy - 18, 2.5f); }, kWhite);
            paintShape(
                img, [=](float x, float y) { return segment(x, y, ix + 19, cy + 8, ix + 19, cy - 24, 2.5f); }, kWhite);
            paintShape(
                img, [=](float x, float y) { return segment(x, y, ix - 5, cy - 18, ix + 19, cy - 24, 4.0f); }, kWhite);
        } else {
            // A loudspeaker and its waves.
            const std::vector<Point> cone = {{ix - 20, cy - 8}, {ix - 8, cy - 8}, {ix + 6, cy - 20},
                                             {ix + 6, cy + 20}, {ix - 8, cy + 8}, {ix - 20, cy + 8}};
            paintShape(
                img, [cone](float x, float y) { return polygon(x, y, cone); }, kWhite);
            for (float r : {14.0f, 24.0f})
                paintShape(
                    img,
                    [=](float x, float y) {
                        // A ring 5 pixels thick around a point in the cone. The second term drops
                        // what lies left of ix + 10, and more the farther it is from the row's
                        // centre, so only an arc opening away from the speaker remains.
                        return std::max(std::abs(circle(x, y, ix + 4, cy, r)) - 2.5f,
                                        (ix + 10) - x + std::abs(y - cy) * 0.2f);
                    },
                    kWhite);
        }
        LetterStyle s;
        s.size = 38.0f;
        s.top = Rgba{52, 62, 86};
        s.bottom = Rgba{52, 62, 86};
        s.maxWidth = 250.0f;
        const std::string& text = word(i == 0 ? "music" : "sound", language);
        // Lettering is placed by its centre, so half the width is added to start both rows at x
        // 150: a word 100 wide is centred at 200. The size and the 250 limit must match those set
        // in the style, or the left edges drift apart.
        const float tw = std::min(letteringWidth(text, 38.0f, true), 250.0f);
        paintLettering(img, text, 150.0f + tw * 0.5f, cy, s);
    }
    return img;
}

Image makeSwitchKnob(bool on, std::string_view language) {
    Image img(56, 56);
    paintShape(
        img, [](float x, float y) { return circle(x, y, 28, 30, 25); }, Rgba{0, 0, 0, 90}, 3.0f);
    paintShape(
        img, [](float x, float y) { return circle(x, y, 28, 27, 24); }, vertical(kWhite, Rgba{222, 228, 238}, 4, 52));
    const std::string& text = word(on ? "on" : "off", language);
    LetterStyle s;
    s.size = 17.0f;
    s.top = s.bottom = on ? Rgba{40, 150, 40} : Rgba{120, 128, 140};
    // Keeps the word inside the knob's 48 pixel face.
    s.maxWidth = 40.0f;
    paintLettering(img, text, 28.0f, 27.0f, s);
    return img;
}

Image makeSwitchTrack(bool on) {
    Image img(108, 56);
    const auto pill = [](float x, float y) { return roundedBox(x, y, 54, 28, 52, 26, 26); };
    // Both gradients are darker at the top, the reverse of the knob's, so the track looks hollow
    // and the knob raised.
    paintShape(img, pill,
               on ? vertical(Rgba{70, 190, 60}, Rgba{110, 220, 80}, 2, 54)
                  : vertical(Rgba{140, 148, 162}, Rgba{176, 184, 196}, 2, 54));
    // An inner shadow along the top edge.
    paintShape(
        img, [&](float x, float y) { return std::max(pill(x, y), -(pill(x, y + 5.0f))); }, Rgba{0, 0, 0, 60});
    return img;
}

Image makeRoundButton(Icon icon, int r, int g, int b, int diameter) {
    Image img(diameter, diameter);
    // At the default 112 the radius is 48 and the centre is (56, 53), raised 3 pixels for the lip
    // and shadow below. The 8 pixel margin is fixed, so the diameter must be above 16 for the
    // radius to stay positive.
    const float c = diameter * 0.5f, rad = diameter * 0.5f - 8.0f, cy = c - 3.0f;
    const Rgba base{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    paintShape(
        img, [=](float x, float y) { return circle(x, y, c, cy + 8, rad); }, Rgba{0, 0, 0, 100}, 6.0f);
    // One base colour yields all three tones: 35 percent toward white at the top, 45 percent
    // toward black for the lip. A channel of 200 becomes about 219 and 110.
    buttonBody(
        img, [=](float x, float y) { return circle(x, y, c, cy, rad); }, cy - rad, cy + rad, mix(base, kWhite, 0.35f),
        base, mix(base, Rgba{0, 0, 0}, 0.45f));
    paintShape(
        img, [=](float x, float y) { return std::abs(circle(x, y, c, cy, rad)) - 1.5f; }, Rgba{255, 255, 255, 110});
    // Icon measures are mostly multiples of s, 24 at the default size, so they grow with the
    // button. The shadow offsets and corner roundings stay in fixed pixels.
    const float s = rad * 0.5f;  // icon scale
    const Rgba ink = kWhite;
    // Takes the whole icon as one distance, so that its shadow falls behind all the parts;
    // painting the parts one by one would lay shadows across their neighbours.
    auto shape = [&](const Distance& d) {
        paintShape(
            img, [&](float x, float y) { return d(x, y - 3.0f); }, Rgba{0, 0, 0, 70}, 2.0f);
        paintShape(img, d, ink);
    };
    // Every Icon has its case and there is no default, so a value added without one would give a
    // button with no picture.
    switch (icon) {
        case Icon::Play: {
            const std::vector<Point> tri = {{c - s * 0.7f, cy - s}, {c + s * 1.05f, cy}, {c - s * 0.7f, cy + s}};
            // Subtracting 3 grows the triangle by 3 pixels and rounds its corners.
            shape([tri](float x, float y) { return polygon(x, y, tri) - 3.0f; });
            break;
        }
        case Icon::Home: {
            const std::vector<Point> roof = {
                {c, cy - s * 1.05f}, {c + s * 1.05f, cy - s * 0.05f}, {c - s * 1.05f, cy - s * 0.05f}};
            shape([=](float x, float y) {
                const float house =
                    std::min(polygon(x, y, roof) - 2.0f, roundedBox(x, y, c, cy + s * 0.4f, s * 0.7f, s * 0.55f, 3.0f));
                // Cuts out the door. It reaches down to cy + s while the wall ends at cy + 0.95 s,
                // so the opening runs through the bottom edge and leaves no sill.
                return std::max(house, -roundedBox(x, y, c, cy + s * 0.6f, s * 0.2f, s * 0.4f, 2.0f));
            });
            break;
        }
        case Icon::Restart: {
            const float ar = s * 0.8f;
            shape([=](float x, float y) {
                // A ring 0.34 s thick. Where gap is large and positive, max puts the point outside
                // and breaks the ring; elsewhere the large negative value changes nothing. The
                // arrow head is joined afterwards, so the break does not cut it away.
                const float arc = std::abs(circle(x, y, c, cy, ar)) - s * 0.17f;
                // Open at the top right, where the arrow head sits.
                const float gap = (x > c && y < cy + s * 0.05f && (y - cy) < -(x - c) * 0.3f) ? 1e3f : -1e3f;
                const std::vector<Point> head = {{c + s * 0.15f, cy - ar - s * 0.45f},
                                                 {c + s * 0.75f, cy - ar},
                                                 {c + s * 0.15f, cy - ar + s * 0.45f}};
                return std::min(std::max(arc, gap), polygon(x, y, head));
            });
            break;
        }
        case Icon::Settings: {
            shape([=](float x, float y) {
                const float a = std::atan2(y - cy, x - c), d = std::hypot(x - c, y - cy);
                // The cosine peaks eight times a turn, which gives eight teeth; above 0.25 the rim
                // lies at s, otherwise at 0.78 s. The factor must be a whole number, or a tooth
                // would break at the left, where atan2 jumps from pi to -pi.
                const float tooth = std::cos(a * 8.0f) > 0.25f ? s * 1.0f : s * 0.78f;
                return std::max(d - tooth, -(d - s * 0.36f));
            });
            break;
        }
        case Icon::Close: {
            shape([=](float x, float y) {
                return std::min(segment(x, y, c - s * 0.7f, cy - s * 0.7f, c + s * 0.7f, cy + s * 0.7f, s * 0.2f),
                                segment(x, y, c + s * 0.7f, cy - s * 0.7f, c - s * 0.7f, cy + s * 0.7f, s * 0.2f));
            });
            break;
        }
        case Icon::Score: {  // a podium: the winner's step in the middle
            shape([=](float x, float y) {
                const float base = cy + s * 0.85f;
                // Builds a step from its top edge down to the common base line. Steps are 0.6 s
                // wide and 0.66 s apart, leaving a thin gap between them.
                const auto step = [&](float cx, float top) {
                    return roundedBox(x, y, cx, (top + base) * 0.5f, s * 0.3f, (base - top) * 0.5f, 2.0f);
                };
                return std::min(
                    {step(c - s * 0.66f, cy - s * 0.1f), step(c, cy - s * 0.85f), step(c + s * 0.66f, cy + s * 0.25f)});
            });
            break;
        }
        case Icon::Share: {  // three dots joined from the left one
            shape([=](float x, float y) {
                const float lx = c - s * 0.62f, rx = c + s * 0.58f, ty = cy - s * 0.66f, by = cy + s * 0.66f;
                const float dots = std::min(
                    {circle(x, y, lx, cy, s * 0.3f), circle(x, y, rx, ty, s * 0.3f), circle(x, y, rx, by, s * 0.3f)});
                return std::min(
                    {dots, segment(x, y, lx, cy, rx, ty, s * 0.1f), segment(x, y, lx, cy, rx, by, s * 0.1f)});
            });
            break;
        }
        case Icon::More: {  // four tiles: more games
            shape([=](float x, float y) {
                // Tiles reach from 0.12 s to 0.8 s off the centre, so h must stay below d to keep
                // the cross-shaped gap.
                const float d = s * 0.46f, h = s * 0.34f;
                return std::min(
                    {roundedBox(x, y, c - d, cy - d, h, h, 3.0f), roundedBox(x, y, c + d, cy - d, h, h, 3.0f),
                     roundedBox(x, y, c - d, cy + d, h, h, 3.0f), roundedBox(x, y, c + d, cy + d, h, h, 3.0f)});
            });
            break;
        }
    }
    return img;
}

Image makeSky() {
    Image img(64, 512);
    paintShape(
        img, [](float, float) { return -1e3f; },
        [](float, float y) {
            const float t = y / 512.0f;
            // Two gradients that meet in the same blue at t 0.6, about row 307; change that colour
            // in both or a seam appears. Colour depends on y alone, so stretching the picture
            // sideways does not alter it.
            return t < 0.6f ? mix(Rgba{8, 16, 52}, Rgba{28, 76, 168}, t / 0.6f)
                            : mix(Rgba{28, 76, 168}, Rgba{18, 48, 120}, (t - 0.6f) / 0.4f);
        });
    return img;
}

Image makeStands() {
    Image img(1024, 200);
    // Tiers of seats, darker toward the top, with the crowd as small dots of colour.
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers cover 20..80, 80..140 and 140..200. Each restarts the gradient, and that jump is
        // what separates them.
        const float y0 = 20.0f + tier * 60.0f, y1 = y0 + 60.0f;
        paintShape(
            img, [=](float, float y) { return std::max(y0 - y, y - y1); },
            vertical(Rgba{22, 34, 70}, Rgba{32, 48, 96}, y0, y1));
    }
    paintShape(
        img, [](float, float y) { return std::max(12.0f - y, y - 22.0f); }, Rgba{60, 80, 130});
    // A fixed seed draws the same crowd on every call. An extra next() anywhere shifts all the
    // dots and flashes after it.
    std::uint32_t seed = 12345u;
    auto next = [&seed] {
        // Relies on unsigned arithmetic wrapping at 32 bits. Dropping the low 8 bits leaves 24,
        // which a float holds exactly, so the result is at least 0 and always below 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0f;
    };
    const Rgba shirts[] = {{220, 60, 60},  {240, 240, 240}, {60, 120, 230},
                           {250, 200, 60}, {80, 190, 90},   {200, 90, 200}};
    for (int row = 0; row < 18; ++row) {
        const float y = 30.0f + row * 9.5f;
        for (float x = 4.0f + next() * 6.0f; x < 1024.0f; x += 7.0f + next() * 5.0f) {
            // Shirts fade toward dark blue by 0.45 in the top row and about 0.2 in the last, so
            // the far rows recede.
            const Rgba c = mix(shirts[static_cast<int>(next() * 6) % 6], Rgba{20, 30, 60}, 0.45f - row * 0.015f);
            const float px = x, py = y + next() * 2.0f;
            // Stamps a dot over 5 x 5 pixels. Coverage is full up to a distance of 1.6: the eight
            // nearest neighbours get 1, those two away 0.6, and the corners, at 2.83, nothing.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    blendPixel(
                        img, static_cast<int>(px) + dx, static_cast<int>(py) + dy, c,
                        std::clamp(2.6f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f));
        }
    }
    // Camera flashes.
    for (int i = 0; i < 40; ++i) {
        const float fx = next() * 1024.0f, fy = 30.0f + next() * 160.0f;
        paintShape(
            img, [=](float x, float y) { return circle(x, y, fx, fy, 1.5f); }, Rgba{255, 255, 255, 230}, 3.0f);
    }
    // Advertising boards along the front.
    paintShape(
        img, [](float, float y) { return 182.0f - y; }, vertical(Rgba{250, 250, 250}, Rgba{200, 210, 230}, 182, 200));
    // Eight boards at a step of 128 fill the 1024 pixels. They come after the crowd because its
    // last rows, at y 182 and 191.5, run into this strip and have to be covered.
    for (int i = 0; i < 8; ++i) {
        const float x0 = i * 128.0f + 10.0f;
        const Rgba c = i % 2 ? Rgba{226, 40, 50} : Rgba{30, 90, 200};
        paintShape(
            img, [=](float x, float y) { return roundedBox(x, y, x0 + 54, 191, 50, 6, 3); }, c);
    }
    return img;
}

Image makePitch() {
    Image img(1024, 300);
    // Mowing stripes that widen toward the viewer, and the halfway line with its circle.
    paintShape(
        img, [](float, float) { return -1e3f; },
        [](float x, float y) {
            const float depth = 0.35f + y / 300.0f;  // nearer rows are wider
            // Stripes are about 31 pixels wide at the top and 121 at the bottom, measured from the
            // middle so that they fan out evenly. Adding 100 keeps the index positive and, being
            // even, leaves the colours alone: the top left corner gives 83.75, so stripe 83.
            const int stripe = static_cast<int>(std::floor((x - 512.0f) / (90.0f * depth) + 100.0f));
            const Rgba a{44, 140, 52}, b{56, 160, 62};
            return mix(stripe % 2 ? a : b, Rgba{20, 70, 30}, 0.35f - y / 900.0f);
        });
    paintShape(
        img, [](float, float y) { return std::abs(y) - 3.0f; }, Rgba{240, 250, 240, 200});
    // Dividing x by 2.4 flattens the circle as seen from the stands: 264 pixels to each side, 110
    // down. Its centre at y 10 puts most of the upper half outside the image.
    paintShape(
        img, [](float x, float y) { return std::abs(std::hypot((x - 512.0f) / 2.4f, y - 10.0f) - 110.0f) - 1.6f; },
        Rgba{240, 250, 240, 180});
    // Darkens the far edge, fading out by row 60. It comes after the markings so that they dim
    // along with the grass.
    paintShape(
        img, [](float, float y) { return y - 60.0f; }, vertical(Rgba{0, 0, 0, 90}, Rgba{0, 0, 0, 0}, 0, 60));
    return img;
}

Image makeFloodlight() {
    Image img(320, 320);
    paintShape(
        img, [](float x, float y) { return std::hypot(x - 160, y - 150) - 40.0f; }, Rgba{180, 210, 255, 120}, 180.0f);
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 160, 150, 64, 34, 6); }, Rgba{30, 40, 70});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            // Fifteen lamps around the housing's centre (160, 150). With their radius they span
            // 104..216 by 120..180, inside its 96..224 by 116..184.
            const float lx = 112.0f + i * 24.0f, ly = 128.0f + j * 22.0f;
            paintShape(
                img, [=](float x, float y) { return circle(x, y, lx, ly, 8.0f); }, Rgba{255, 255, 235}, 2.0f);
        }
    return img;
}

Image makeCard() {
    Image img(128, 128);
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 64, 67, 56, 56, 24); }, Rgba{0, 20, 60, 110}, 8.0f);
    // The face is inset 8 pixels at the sides with a radius of 22, and the shadow's is 24, so the
    // curves end within 32 pixels of the edge. They must stay within the 40 pixel corners, or
    // slicing would stretch them.
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 64, 62, 56, 56, 22); },
        vertical(Rgba{255, 255, 255}, Rgba{236, 240, 248}, 6, 118));
    return img;
}

Image makeCardHeader() {
    Image img(128, 96);
    // Shares the card's sides, top and radius so that it fits over it exactly. The box would run
    // to y 106; the cut at 90 removes its lower corners and leaves a straight edge.
    const auto box = [](float x, float y) { return std::max(roundedBox(x, y, 64, 56, 56, 50, 22), y - 90.0f); };
    paintShape(img, box, vertical(Rgba{64, 136, 238}, Rgba{30, 84, 196}, 6, 90));
    return img;
}

Image makeRays() {
    Image img(512, 512);
    paintShape(
        img, [](float, float) { return -1e3f; },
        [](float x, float y) {
            const float dx = x - 256, dy = y - 256, d = std::hypot(dx, dy) / 256.0f;
            const float a = std::atan2(dy, dx);
            const float ray = 0.5f + 0.5f * std::cos(a * 12.0f);
            // The clamp matters because fade is squared: in the image corners 1 - d is about
            // -0.41, and its square would make them glow again.
            const float fade = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Twelve rays, squared to narrow them, over a faint 0.15 floor. Halfway out the fade
            // is 0.25, so the middle of a ray gets alpha 50 and the space between rays about 8.
            const float alpha = (0.15f + 0.85f * ray * ray) * fade * fade;
            return Rgba{255, 214, 90, static_cast<std::uint8_t>(std::lround(alpha * 200.0f))};
        });
    return img;
}

Image makeTrophy() {
    Image img(220, 280);
    // One gradient over the trophy's height serves all the gold parts, so their shades run on from
    // one to the next.
    const auto gold = vertical(Rgba{255, 238, 140}, Rgba{214, 128, 16}, 20, 260);
    // Handles, then the cup, stem and base over them.
    for (int side : {-1, 1})
        paintShape(
            img,
            [=](float x, float y) {
                return std::abs(std::hypot((x - 110 - side * 66.0f) / 0.8f, y - 76) - 26.0f) - 7.0f;
            },
            gold);
    paintShape(
        img,
        [](float x, float y) {
            // An ellipse 78 wide and 110 deep on each side of (110, 40), scaled back by 78 to
            // bring the distance near pixels, and cut off above y 30. The rim joined to it next
            // hides that cut.
            const float bowl = std::max(std::hypot((x - 110) / 78.0f, (y - 40) / 110.0f) * 78.0f - 78.0f, 30.0f - y);
            return std::min(bowl, roundedBox(x, y, 110, 30, 80, 12, 6));
        },
        gold);
    // The stem starts at y 142, above the bowl's lowest point at 150, and ends at 210, inside the
    // foot that starts at 204. These overlaps keep the softened edges from showing as gaps.
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 110, 176, 14, 34, 4); }, gold);
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 110, 214, 44, 10, 4); }, gold);
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 110, 244, 62, 22, 6); },
        vertical(Rgba{120, 60, 20}, Rgba{70, 32, 10}, 222, 266));
    paintShape(
        img, [](float x, float y) { return roundedBox(x, y, 110, 244, 40, 8, 2); }, Rgba{250, 214, 110});
    // A shine down the cup's left side.
    paintShape(
        img, [](float x, float y) { return segment(x, y, 72, 50, 82, 120, 6.0f); }, Rgba{255, 255, 255, 120}, 4.0f);
    return img;
}

}  // namespace vx::art
