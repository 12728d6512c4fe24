/*
 * Draws the teams' national flags from plain geometry. makeFlag() uses the team index to pick a
 * painter from a table, hands it a fresh canvas measured in flag units, and resolves the result to
 * an image. The painters keep no state: each first covers the whole field, then lays its emblem on
 * top, so the order of fills decides what is seen. The table has to stay in the order of the team
 * indices, or teams would get each other's flags.
 */
#include "content/art/Flags.h"

#include <array>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"
#include "tournament/Constants.h"

namespace vx::art {
namespace {

// Flags are drawn on a 3 x 2 unit field: x 0..3 from the hoist, y 0..2 from the top.
constexpr float kW = 3.0f;
constexpr float kH = 2.0f;

// Colours given as three values take Rgba's default alpha of 255, so each fill here replaces what
// lies under it instead of blending.
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kBlack{0, 0, 0};

// The first colour is the top band. Three colours give bands 2/3 high, and each band starts at the
// y where the last one ended, so no sample between them is left bare.
void horizontalBands(Canvas& c, std::initializer_list<Rgba> colours) {
    const float h = kH / static_cast<float>(colours.size());
    float y = 0.0f;
    for (Rgba colour : colours) {
        c.fill(Shape::rect(0, y, kW, y + h), colour);
        y += h;
    }
}

// The first colour is the band at the hoist; three colours give bands 1 unit wide.
void verticalBands(Canvas& c, std::initializer_list<Rgba> colours) {
    const float w = kW / static_cast<float>(colours.size());
    float x = 0.0f;
    for (Rgba colour : colours) {
        c.fill(Shape::rect(x, 0, x + w, kH), colour);
        x += w;
    }
}

// A cross of bars `width` wide, centred on (cx, cy), running to the edges.
void cross(Canvas& c, float cx, float cy, float width, Rgba colour) {
    // The two bars overlap in the middle, which is invisible only because the colour is opaque; a
    // translucent one would blend twice there.
    c.fill(Shape::rect(cx - width / 2, 0, cx + width / 2, kH), colour);
    c.fill(Shape::rect(0, cy - width / 2, kW, cy + width / 2), colour);
}

// A heater shield: straight sides from `top` down `straight`, then a rounded point.
Shape shield(float cx, float top, float halfWidth, float straight) {
    // The full height is straight + 1.1 * halfWidth: Croatia's shield, with top 0.55, straight
    // 0.55 and halfWidth 0.30, has its sides end at 1.10 and its tip at 1.43. The intersection
    // keeps only the lower half of the ellipse, so a short shield does not bulge above its top.
    const float bottom = top + straight;
    return Shape::rect(cx - halfWidth, top, cx + halfWidth, bottom)
        .plus(Shape::ellipse(cx, bottom, halfWidth, halfWidth * 1.1f)
                  .intersect(Shape::rect(cx - halfWidth, bottom, cx + halfWidth, bottom + halfWidth * 1.1f)));
}

void albania(Canvas& c) {
    c.fill(Shape::rect(0, 0, kW, kH), {228, 30, 32});
    const float cx = 1.5f;
    // The double-headed eagle, built as its right half and its mirror image.
    const std::vector<Point> wing = {{cx + 0.08f, 0.70f}, {cx + 0.20f, 0.55f}, {cx + 0.35f, 0.42f}, {cx + 0.52f, 0.32f},
                                     {cx + 0.70f, 0.22f}, {cx + 0.84f, 0.16f}, {cx + 0.78f, 0.30f}, {cx + 0.87f, 0.34f},
                                     {cx + 0.78f, 0.42f}, {cx + 0.86f, 0.48f}, {cx + 0.75f, 0.55f}, {cx + 0.82f, 0.62f},
                                     {cx + 0.69f, 0.66f}, {cx + 0.74f, 0.75f}, {cx + 0.60f, 0.76f}, {cx + 0.62f, 0.86f},
                                     {cx + 0.48f, 0.84f}, {cx + 0.46f, 0.94f}, {cx + 0.34f, 0.90f}, {cx + 0.30f, 0.99f},
                                     {cx + 0.12f, 0.95f}};
    // The beak starts at cx + 0.25, inside the head circle that reaches cx + 0.28, so the two join
    // without a gap.
    const std::vector<Point> beak = {
        {cx + 0.25f, 0.35f}, {cx + 0.37f, 0.37f}, {cx + 0.39f, 0.45f}, {cx + 0.33f, 0.42f}, {cx + 0.26f, 0.46f}};
    const std::vector<Point> talon = {{cx + 0.22f, 1.27f}, {cx + 0.37f, 1.29f}, {cx + 0.31f, 1.39f}};
    for (bool mirror : {false, true}) {
        auto side = [&](const std::vector<Point>& pts) { return mirror ? mirroredX(pts, cx) : pts; };
        // Point lists are mirrored by mirroredX(); the capsules and the circle flip their offsets
        // with s instead, which puts the heads at x 1.70 and 1.30.
        const float s = mirror ? -1.0f : 1.0f;
        c.fill(Shape::polygon(side(wing)), kBlack);
        c.fill(Shape::polygon(side(beak)), kBlack);
        c.fill(Shape::polygon(side(talon)), kBlack);
        c.fill(Shape::capsule({cx + s * 0.04f, 0.78f}, {cx + s * 0.17f, 0.46f}, 0.055f), kBlack);
        c.fill(Shape::circle(cx + s * 0.20f, 0.40f, 0.08f), kBlack);
        c.fill(Shape::capsule({cx + s * 0.08f, 1.16f}, {cx + s * 0.26f, 1.30f}, 0.04f), kBlack);
    }
    // Body and tail straddle the axis, so they are drawn once, outside the loop. The tail lists
    // both its sides by hand: a point moved on one side needs its twin moved too.
    c.fill(Shape::ellipse(cx, 1.0f, 0.16f, 0.34f), kBlack);
    c.fill(Shape::polygon({{cx - 0.10f, 1.22f},
                           {cx + 0.10f, 1.22f},
                           {cx + 0.23f, 1.62f},
                           {cx + 0.14f, 1.58f},
                           {cx + 0.12f, 1.69f},
                           {cx + 0.04f, 1.62f},
                           {cx, 1.73f},
                           {cx - 0.04f, 1.62f},
                           {cx - 0.12f, 1.69f},
                           {cx - 0.14f, 1.58f},
                           {cx - 0.23f, 1.62f}}),
           kBlack);
}

void austria(Canvas& c) { horizontalBands(c, {{200, 16, 46}, kWhite, {200, 16, 46}}); }

void belgium(Canvas& c) { verticalBands(c, {kBlack, {253, 218, 36}, {239, 51, 64}}); }

void croatia(Canvas& c) {
    const Rgba red{255, 0, 0}, blue{23, 23, 150};
    horizontalBands(c, {red, kWhite, blue});
    // Chequy shield of 5 x 5 squares, red first, over the centre.
    const float cx = 1.5f, top = 0.55f, half = 0.30f, sq = 2 * half / 5;
    const Shape body = shield(cx, top, half, 0.55f);
    // The white body painted next covers all of this red but a strip 0.03 high along the top,
    // which sticks out 0.03 at each side.
    c.fill(body.plus(Shape::rect(cx - half - 0.03f, top - 0.03f, cx + half + 0.03f, top)), red);
    c.fill(body, kWhite);
    // Squares are 0.12 high, so eight rows reach 0.55 + 0.96 = 1.51, past the shield's tip at
    // 1.43; seven would stop at 1.39. The intersection trims what hangs over.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col) {
            if ((row + col) % 2 != 0) continue;
            const float x = cx - half + col * sq, y = top + row * sq;
            c.fill(Shape::rect(x, y, x + sq, y + sq).intersect(body), red);
        }
    }
    // The crown of five small shields above it.
    for (int i = 0; i < 5; ++i) {
        const float x = cx - half + (i + 0.5f) * sq;
        // y grows downward, so the positive lift lowers the outer two shields and the negative one
        // raises the middle, which makes the crown arch.
        const float lift = (i == 0 || i == 4) ? 0.03f : (i == 2 ? -0.02f : 0.0f);
        c.fill(shield(x, 0.36f + lift, sq * 0.46f, 0.08f), i % 2 ? Rgba{0, 120, 200} : blue);
    }
}

void czechia(Canvas& c) {
    horizontalBands(c, {kWhite, {215, 20, 26}});
    // Painted after the bands, so the wedge covers their hoist end up to half the flag's width.
    c.fill(Shape::polygon({{0, 0}, {1.5f, 1.0f}, {0, kH}}), {17, 69, 126});
}

void england(Canvas& c) {
    c.fill(Shape::rect(0, 0, kW, kH), kWhite);
    cross(c, 1.5f, 1.0f, 0.4f, {206, 17, 36});
}

void france(Canvas& c) { verticalBands(c, {{0, 35, 149}, kWhite, {237, 41, 57}}); }

void germany(Canvas& c) { horizontalBands(c, {kBlack, {221, 0, 0}, {255, 206, 0}}); }

void hungary(Canvas& c) { horizontalBands(c, {{205, 42, 62}, kWhite, {67, 111, 77}}); }

// The border is a wider cross painted first, and the bar then leaves borderWidth of it showing on
// each side: Iceland's 0.222 bar lies on a 0.444 white cross. The horizontal bar is always at
// mid-height; cx moves only the upright.
void nordicCross(Canvas& c, Rgba field, Rgba border, Rgba bar, float cx, float width, float borderWidth) {
    c.fill(Shape::rect(0, 0, kW, kH), field);
    if (borderWidth > 0) cross(c, cx, 1.0f, width + 2 * borderWidth, border);
    cross(c, cx, 1.0f, width, bar);
}

void iceland(Canvas& c) { nordicCross(c, {2, 82, 156}, kWhite, {220, 30, 53}, 1.14f, 0.222f, 0.111f); }

void italy(Canvas& c) { verticalBands(c, {{0, 146, 70}, kWhite, {206, 43, 55}}); }

void northernIreland(Canvas& c) {
    const Rgba red{204, 0, 0};
    c.fill(Shape::rect(0, 0, kW, kH), kWhite);
    cross(c, 1.5f, 1.0f, 0.34f, red);
    // The six-pointed star carrying the red hand, the crown above it.
    c.fill(Shape::star(1.5f, 1.02f, 0.40f, 0.23f, 6, -90.0f), kWhite);
    // The palm is painted before the fingers, whose lower ends at y 1.10 lie inside it, so the
    // hand comes out as one piece.
    c.fill(Shape::ellipse(1.5f, 1.14f, 0.075f, 0.085f), red);
    for (int i = 0; i < 4; ++i) {
        const float x = 1.445f + i * 0.037f;
        // Fingers are 0.034 wide and 0.037 apart, which leaves a hairline between them; the middle
        // two reach higher, to 0.84 against 0.89.
        c.fill(Shape::capsule({x, 1.10f}, {x, i == 1 || i == 2 ? 0.84f : 0.89f}, 0.017f), red);
    }
    c.fill(Shape::capsule({1.43f, 1.15f}, {1.36f, 1.04f}, 0.02f), red);
    const Rgba gold{250, 200, 30};
    // The crown ends at y 0.56, above the star's upper tip at 0.62, and spans x 1.36 to 1.64,
    // within the cross's upright of 1.33 to 1.67.
    c.fill(Shape::polygon({{1.38f, 0.56f},
                           {1.36f, 0.40f},
                           {1.44f, 0.48f},
                           {1.50f, 0.36f},
                           {1.56f, 0.48f},
                           {1.64f, 0.40f},
                           {1.62f, 0.56f}}),
           gold);
}

void poland(Canvas& c) { horizontalBands(c, {kWhite, {220, 20, 60}}); }

void portugal(Canvas& c) {
    const Rgba red{255, 0, 0}, yellow{255, 220, 0}, blue{0, 40, 150};
    c.fill(Shape::rect(0, 0, kW, kH), red);
    // The green covers the hoist's 1.2 of 3 units, two fifths, and the arms are centred on the
    // line where it meets the red.
    c.fill(Shape::rect(0, 0, 1.2f, kH), {0, 102, 0});
    // Armillary sphere: a ring crossed by two bands.
    const float cx = 1.2f, cy = 1.0f;
    c.fill(Shape::ring(cx, cy, 0.44f, 0.07f), yellow);
    // Taking a smaller ellipse from a larger one leaves a flat hoop, 0.04 thick at its ends and
    // 0.05 at top and bottom.
    const Shape band = Shape::ellipse(cx, cy, 0.44f, 0.16f).minus(Shape::ellipse(cx, cy, 0.40f, 0.11f));
    c.fill(band, yellow);
    c.fill(Shape::ellipse(cx, cy, 0.16f, 0.44f).minus(Shape::ellipse(cx, cy, 0.11f, 0.40f)), yellow);
    // The shield: red border with castles, white field with five blue escutcheons.
    const Shape outer = shield(cx, 0.70f, 0.24f, 0.30f);
    const Shape inner = shield(cx, 0.76f, 0.17f, 0.26f);
    c.fill(outer, red);
    // The castles are squares 0.05 wide. The side ones are centred 0.205 from the middle, halfway
    // between the inner shield's edge at 0.17 and the outer one's at 0.24.
    for (Point p : {Point{cx - 0.205f, 0.80f}, Point{cx + 0.205f, 0.80f}, Point{cx - 0.205f, 0.97f},
                    Point{cx + 0.205f, 0.97f}, Point{cx, 0.735f}, Point{cx - 0.15f, 1.16f}, Point{cx + 0.15f, 1.16f}}) {
        c.fill(Shape::rect(p.x - 0.025f, p.y - 0.025f, p.x + 0.025f, p.y + 0.025f), yellow);
    }
    // The white field goes on after the castles, so it trims the corners of the lower pair that
    // reach into it.
    c.fill(inner, kWhite);
    for (Point p :
         {Point{cx, 0.86f}, Point{cx - 0.09f, 0.97f}, Point{cx, 0.97f}, Point{cx + 0.09f, 0.97f}, Point{cx, 1.08f}}) {
        // Each small shield is 0.083 high, and starting 0.04 above p centres it on that point.
        c.fill(shield(p.x, p.y - 0.04f, 0.03f, 0.05f), blue);
    }
}

void ireland(Canvas& c) { verticalBands(c, {{22, 155, 98}, kWhite, {255, 136, 62}}); }

void romania(Canvas& c) { verticalBands(c, {{0, 43, 127}, {252, 209, 22}, {206, 17, 38}}); }

void russia(Canvas& c) { horizontalBands(c, {kWhite, {0, 57, 166}, {213, 43, 30}}); }

void slovakia(Canvas& c) {
    const Rgba red{238, 28, 37}, blue{11, 78, 162};
    horizontalBands(c, {kWhite, blue, red});
    // Arms: white-edged red shield, white double cross on three blue hills.
    const float cx = 1.02f;
    const Shape outer = shield(cx, 0.42f, 0.36f, 0.70f);
    // Inset by 0.05 at the top and sides, which leaves the white edge of the outer shield showing
    // all round.
    const Shape inner = shield(cx, 0.47f, 0.31f, 0.66f);
    c.fill(outer, kWhite);
    c.fill(inner, red);
    // The middle hill reaches down to 1.54, below the inner shield's tip at about 1.47; the
    // intersection keeps the blue off the white edge.
    c.fill(Shape::circle(cx, 1.37f, 0.17f)
               .plus(Shape::circle(cx - 0.21f, 1.42f, 0.13f))
               .plus(Shape::circle(cx + 0.21f, 1.42f, 0.13f))
               .intersect(inner),
           blue);
    // Drawn after the hills so that its foot, ending at 1.24, stands in front of the middle one,
    // whose top is at 1.20.
    c.fill(Shape::rect(cx - 0.04f, 0.58f, cx + 0.04f, 1.24f), kWhite);
    c.fill(Shape::rect(cx - 0.15f, 0.72f, cx + 0.15f, 0.80f), kWhite);
    c.fill(Shape::rect(cx - 0.21f, 0.92f, cx + 0.21f, 1.00f), kWhite);
}

void spain(Canvas& c) {
    const Rgba red{170, 21, 27}, yellow{241, 191, 0};
    c.fill(Shape::rect(0, 0, kW, kH), red);
    c.fill(Shape::rect(0, 0.5f, kW, 1.5f), yellow);
    // Arms, simplified: a quartered shield under a crown between the two pillars.
    const float cx = 1.0f;
    const Shape body = shield(cx, 0.72f, 0.17f, 0.26f);
    // This red also serves as the upper left and lower right quarters; only the other two are
    // painted over.
    c.fill(body, red);
    c.fill(Shape::rect(cx, 0.72f, cx + 0.17f, 0.90f).intersect(body), {235, 235, 235});
    // The rectangle runs to 1.20, past the shield's tip at about 1.17, and the intersection gives
    // it the rounded edge. The red stripes below are cut the same way.
    c.fill(Shape::rect(cx - 0.17f, 0.90f, cx, 1.20f).intersect(body), yellow);
    for (int i = 0; i < 2; ++i) {
        const float x = cx - 0.13f + i * 0.07f;
        c.fill(Shape::rect(x, 0.90f, x + 0.035f, 1.20f).intersect(body), red);
    }
    c.fill(Shape::rect(cx - 0.10f, 0.76f, cx - 0.04f, 0.86f), yellow);
    c.fill(Shape::circle(cx + 0.085f, 0.81f, 0.04f), red);
    c.fill(Shape::circle(cx + 0.085f, 1.04f, 0.04f), yellow);
    c.fill(Shape::polygon({{cx - 0.16f, 0.70f},
                           {cx - 0.18f, 0.56f},
                           {cx - 0.09f, 0.62f},
                           {cx, 0.52f},
                           {cx + 0.09f, 0.62f},
                           {cx + 0.18f, 0.56f},
                           {cx + 0.16f, 0.70f}}),
           red);
    // Each pillar's shaft runs from 0.72 to 1.22 and its wider yellow ends start exactly there, so
    // the parts touch without overlapping.
    for (float px : {cx - 0.30f, cx + 0.30f}) {
        c.fill(Shape::rect(px - 0.04f, 0.72f, px + 0.04f, 1.22f), {230, 230, 230});
        c.fill(Shape::rect(px - 0.07f, 0.66f, px + 0.07f, 0.72f), yellow);
        c.fill(Shape::rect(px - 0.07f, 1.22f, px + 0.07f, 1.28f), yellow);
        c.fill(Shape::rect(px - 0.06f, 0.92f, px + 0.06f, 0.98f), red);
    }
}

// With a borderWidth of 0 the border colour is not used, so the empty one, which would mean opaque
// black, never shows.
void sweden(Canvas& c) { nordicCross(c, {0, 106, 167}, {}, {254, 204, 0}, 1.125f, 0.4f, 0.0f); }

void switzerland(Canvas& c) {
    c.fill(Shape::rect(0, 0, kW, kH), {218, 41, 28});
    // Arms 6 units wide and 7 beyond the centre on a 32-unit square field of height 2.
    const float arm = 2.0f * 6 / 32, reach = 2.0f * 10 / 32;
    c.fill(Shape::rect(1.5f - arm / 2, 1.0f - reach, 1.5f + arm / 2, 1.0f + reach), kWhite);
    c.fill(Shape::rect(1.5f - reach, 1.0f - arm / 2, 1.5f + reach, 1.0f + arm / 2), kWhite);
}

void turkey(Canvas& c) {
    // Crescent of two circles and a five-pointed star pointing at the hoist, on the legal
    // proportions (G = height = 2): outer circle 1/2 G across, inner 2/5 G set 1/16 G toward
    // the fly, star's circumcircle 1/4 G across.
    c.fill(Shape::rect(0, 0, kW, kH), {227, 10, 23});
    // The inner circle ends at x 1.5875, just past the outer one's 1.5625, and that opens the
    // crescent toward the fly.
    c.fill(Shape::circle(1.0625f, 1.0f, 0.5f).minus(Shape::circle(1.1875f, 1.0f, 0.4f)), kWhite);
    // 0.382 is the ratio of inner to outer radius in a regular five-pointed star, where the edges
    // of opposite arms line up.
    c.fill(Shape::star(1.7083f, 1.0f, 0.25f, 0.25f * 0.382f, 5, 180.0f), kWhite);
}

void ukraine(Canvas& c) { horizontalBands(c, {{0, 87, 183}, {255, 215, 0}}); }

void wales(Canvas& c) {
    const Rgba red{210, 16, 40};
    horizontalBands(c, {kWhite, {0, 171, 57}});
    // The red dragon passant, facing the hoist.
    c.fill(Shape::ellipse(1.56f, 1.04f, 0.41f, 0.21f), red);
    // The neck's lower corners lie inside the body ellipse. The dragon is built of overlapping
    // parts in one opaque red, so their order does not matter but a gap would show.
    c.fill(Shape::polygon({{1.22f, 1.12f},
                           {1.04f, 0.86f},
                           {0.96f, 0.70f},
                           {1.00f, 0.62f},
                           {1.12f, 0.70f},
                           {1.32f, 0.90f},
                           {1.40f, 0.98f}}),
           red);
    // The notch at (0.82, 0.62), between the two tips at x 0.70, opens the mouth.
    c.fill(Shape::polygon({{1.06f, 0.56f},
                           {0.90f, 0.52f},
                           {0.70f, 0.55f},
                           {0.82f, 0.62f},
                           {0.70f, 0.71f},
                           {0.88f, 0.70f},
                           {1.03f, 0.74f}}),
           red);
    c.fill(Shape::polygon({{1.00f, 0.56f}, {1.10f, 0.42f}, {1.08f, 0.58f}}), red);
    c.fill(Shape::polygon({{1.40f, 0.92f},
                           {1.44f, 0.62f},
                           {1.55f, 0.40f},
                           {1.72f, 0.30f},
                           {1.69f, 0.44f},
                           {1.82f, 0.39f},
                           {1.79f, 0.52f},
                           {1.92f, 0.50f},
                           {1.87f, 0.62f},
                           {1.98f, 0.65f},
                           {1.88f, 0.75f},
                           {1.82f, 0.92f}}),
           red);
    const float leg = 0.055f;
    // Each leg is two capsules sharing an endpoint, here (1.06, 1.18), so the rounded ends close
    // the joint; move both copies of the point together.
    c.fill(Shape::capsule({1.26f, 1.12f}, {1.06f, 1.18f}, leg), red);
    c.fill(Shape::capsule({1.06f, 1.18f}, {1.02f, 1.34f}, leg * 0.8f), red);
    c.fill(Shape::capsule({1.34f, 1.12f}, {1.30f, 1.50f}, leg), red);
    c.fill(Shape::capsule({1.30f, 1.50f}, {1.20f, 1.55f}, leg * 0.7f), red);
    c.fill(Shape::capsule({1.78f, 1.14f}, {1.84f, 1.50f}, leg), red);
    c.fill(Shape::capsule({1.84f, 1.50f}, {1.74f, 1.55f}, leg * 0.7f), red);
    c.fill(Shape::capsule({1.88f, 1.10f}, {2.00f, 1.34f}, leg), red);
    c.fill(Shape::capsule({2.00f, 1.34f}, {1.98f, 1.52f}, leg * 0.8f), red);
    const Point tail[] = {{1.92f, 1.04f}, {2.18f, 1.10f}, {2.34f, 1.00f}, {2.38f, 0.80f}, {2.28f, 0.68f}};
    // Five points make four segments. The 5 is written by hand, so it has to follow the length of
    // tail[].
    for (int i = 0; i + 1 < 5; ++i) c.fill(Shape::capsule(tail[i], tail[i + 1], 0.045f), red);
    c.fill(Shape::polygon({{2.20f, 0.66f}, {2.27f, 0.52f}, {2.35f, 0.68f}}), red);
}

using FlagPainter = void (*)(Canvas&);

// Table order of the teams.
constexpr std::array<FlagPainter, Constants::TEAM_COUNT> kPainters = {
    albania, austria,  belgium, croatia,         czechia,     england,  france,  germany,
    hungary, iceland,  italy,   northernIreland, poland,      portugal, ireland, romania,
    russia,  slovakia, spain,   sweden,          switzerland, turkey,   ukraine, wales,
};

}  // namespace

Image makeFlag(int teamIndex) {
    // An index outside the table gives an empty image instead of reading past kPainters.
    if (teamIndex < 0 || teamIndex >= Constants::TEAM_COUNT) return {};
    // The pixel size has to keep the field's 3:2 shape; otherwise the canvas spans more than the
    // painters cover and a transparent strip is left at the right or the bottom.
    Canvas canvas(kFlagWidth, kFlagHeight, kW, kH);
    kPainters[teamIndex](canvas);
    return canvas.resolve();
}

// A bad index throws from at() here, where makeFlag() returns an empty image. addDuelSprites()
// skips names already in the atlas, so two teams with the same uniform name would share the first
// one's flag.
std::string flagSpriteName(int teamIndex) { return "flag_" + Constants::uniforms.at(teamIndex); }

}  // namespace vx::art
