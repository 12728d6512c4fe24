/*
 * Computes the textures and icons of a stadium scene from formulas. Most makers fill shapes on a
 * Canvas from back to front and resolve it; the ball evaluates a colour per point instead, and
 * grass and sky write RGBA bytes straight into an Image. Variation in grass and crowd comes from
 * hash, scaled by unit and, for soft patches, blended by periodicNoise. BallPanels works out the
 * ball's geometry once in its constructor, and its two tests then classify directions on the
 * sphere.
 */
#include "content/art/StadiumTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"

namespace vx::art {
namespace {

// A fixed integer hash, so the art is the same on every run and never touches the game's
// random source.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // The products are meant to overflow; unsigned operands make that wrap in a defined way. The
    // shifts below carry high bits down into the low ones.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Keeps 24 bits because a float holds integers of that size exactly; 0xffffff gives exactly 1, so
// both ends of [0, 1] can occur.
float unit(std::uint32_t h) { return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff); }

// Smooth value noise in [0, 1] whose lattice wraps every `period` cells, so it tiles.
float periodicNoise(float x, float y, int period, std::uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    auto at = [&](int cx, int cy) {
        // The double modulo also brings negative cells into range. With period 8, cell 8 becomes 0
        // and cell -1 becomes 7, so a tile's last cell blends towards the first of the next. The
        // period must be positive.
        const auto wx = static_cast<std::uint32_t>(((cx % period) + period) % period);
        const auto wy = static_cast<std::uint32_t>(((cy % period) + period) % period);
        return unit(hash(wx, wy, seed));
    };
    // These weights have zero slope at 0 and 1, so neighbouring cells join without a crease; a
    // fraction of 0.25 becomes about 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// The clamp comes before the rounding, so the largest sum is 255.5, which truncates to 255 and
// still fits a byte.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

Rgba shade(Rgba c, float factor) { return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a}; }

struct Vec3 {
    float x, y, z;
};
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The vector must not be zero, since its length is the divisor.
Vec3 normalized(Vec3 v) {
    const float l = std::sqrt(dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

// The truncated icosahedron of a ball: pentagons centred on the 12 icosahedron vertices,
// hexagons on its 20 face centres.
struct BallPanels {
    std::array<Vec3, 12> vertex{};
    std::array<std::array<Point, 5>, 12> pentagon{};  // outline in each vertex's gnomonic plane
    std::array<std::array<Vec3, 2>, 12> tangent{};    // the plane's axes
    std::vector<Vec3> hexagonCentre;

    BallPanels() {
        const float phi = std::numbers::phi_v<float>;
        int n = 0;
        for (float a : {-1.0f, 1.0f}) {
            for (float b : {-phi, phi}) {
                // Four sign pairs times three cyclic orders of (0, 1, phi) give the 12 vertices.
                vertex[n++] = normalized({0, a, b});
                vertex[n++] = normalized({a, b, 0});
                vertex[n++] = normalized({b, 0, a});
            }
        }
        // Needs the vertex array filled. The result is about 0.447 and the next lower cosine is
        // -0.447, so the 1e-4 slack in the comparisons below absorbs rounding without admitting a
        // wrong pair.
        const float edge = neighbourDot();
        for (int i = 0; i < 12; ++i) {
            const Vec3 v = vertex[i];
            // The helper axis must not be parallel to v: their cross product would be zero and
            // could not be normalized.
            const Vec3 helper = std::fabs(v.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            Vec3 u = normalized(
                {helper.y * v.z - helper.z * v.y, helper.z * v.x - helper.x * v.z, helper.x * v.y - helper.y * v.x});
            // v and u are perpendicular unit vectors, so w has length 1 without normalizing.
            Vec3 w{v.y * u.z - v.z * u.y, v.z * u.x - v.x * u.z, v.x * u.y - v.y * u.x};
            tangent[i] = {u, w};
            // Corners a third of the way along each edge, sorted by angle around the centre.
            std::vector<Point> corners;
            for (int j = 0; j < 12; ++j) {
                // Each vertex has exactly five neighbours, so five corners survive this filter, as
                // many as the copy_n below reads.
                if (j == i || dot(v, vertex[j]) < edge - 1e-4f) continue;
                const Vec3 q{v.x + (vertex[j].x - v.x) / 3, v.y + (vertex[j].y - v.y) / 3,
                             v.z + (vertex[j].z - v.z) / 3};
                // project reads tangent[i], so the axes must be stored first. It divides by depth,
                // so q need not lie on the sphere.
                corners.push_back(project(i, q));
            }
            // Rising angle means counter-clockwise order in the tangent plane, which the sign test
            // in inPentagon depends on.
            std::sort(corners.begin(), corners.end(),
                      [](Point a, Point b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
            std::copy_n(corners.begin(), 5, pentagon[i].begin());
        }
        for (int a = 0; a < 12; ++a) {
            for (int b = a + 1; b < 12; ++b) {
                for (int c = b + 1; c < 12; ++c) {
                    // Three mutually neighbouring vertices form one face, and a < b < c finds each
                    // of the 20 faces once.
                    if (dot(vertex[a], vertex[b]) < edge - 1e-4f || dot(vertex[b], vertex[c]) < edge - 1e-4f ||
                        dot(vertex[a], vertex[c]) < edge - 1e-4f) {
                        continue;
                    }
                    hexagonCentre.push_back(
                        normalized({vertex[a].x + vertex[b].x + vertex[c].x, vertex[a].y + vertex[b].y + vertex[c].y,
                                    vertex[a].z + vertex[b].z + vertex[c].z}));
                }
            }
        }
    }

    // The cosine of the angle between neighbouring vertices (the largest below 1).
    float neighbourDot() const {
        float best = -1.0f;
        for (int j = 1; j < 12; ++j) best = std::max(best, dot(vertex[0], vertex[j]));
        return best;
    }

    Point project(int i, Vec3 d) const {
        // Stretches d until it meets the plane touching the sphere at vertex i, where great
        // circles become straight lines. The dot product must be positive: zero cannot be divided
        // by, and a direction on the far side would land mirrored.
        const float s = 1.0f / dot(d, vertex[i]);
        return {dot(d, tangent[i][0]) * s, dot(d, tangent[i][1]) * s};
    }

    bool inPentagon(Vec3 d) const {
        for (int i = 0; i < 12; ++i) {
            // A corner's cosine is about 0.939, so this cut loses no pentagon area. It also keeps
            // project away from zero or negative depths.
            if (dot(d, vertex[i]) < 0.85f) continue;  // farther than any pentagon corner
            const Point p = project(i, d);
            bool inside = true;
            for (int k = 0; k < 5 && inside; ++k) {
                const Point a = pentagon[i][k], b = pentagon[i][(k + 1) % 5];
                // The cross product is non-negative when p is left of the edge or on it; a point
                // inside passes for all five edges.
                inside = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
            }
            if (inside) return true;
        }
        return false;
    }

    // True on the seam between two white hexagons.
    bool onSeam(Vec3 d, float width) const {
        // Starts below -1, the lowest possible dot product, so the first two centres always
        // replace these values.
        float first = -2, second = -2;
        for (const Vec3& c : hexagonCentre) {
            const float v = dot(d, c);
            if (v > first) {
                second = first;
                first = v;
            } else if (v > second) {
                second = v;
            }
        }
        // The two best cosines are equal halfway between neighbouring centres. The width is a
        // difference of cosines, not an angle: 0.012 reaches about 0.96 degrees to each side of
        // the seam.
        return first - second < width;
    }
};

}  // namespace

Image makeBallTexture() {
    constexpr int w = 256, h = 128;
    const BallPanels panels;
    const Rgba white{245, 245, 245}, black{25, 25, 30}, seam{160, 160, 165};
    Canvas c(w, h, w, h, 3);
    c.paint([&](float x, float y) {
        // The middle of the texture, x = 128 and y = 64, gives longitude and latitude 0, so d =
        // (1, 0, 0).
        const float lon = x / w * 2 * std::numbers::pi_v<float> - std::numbers::pi_v<float>;
        const float lat = std::numbers::pi_v<float> / 2 - y / h * std::numbers::pi_v<float>;
        const Vec3 d{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        // The pentagon test must come first, because onSeam knows only hexagon centres and would
        // continue its lines across the black panels.
        if (panels.inPentagon(d)) return black;
        return panels.onSeam(d, 0.012f) ? seam : white;
    });
    return c.resolve();
}

Image makeGrassTexture() {
    constexpr int size = 256;
    const Rgba light{84, 160, 58}, dark{62, 132, 44};
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The stripe count is even, so a dark stripe at the right edge meets a light one when
            // the tile repeats.
            const Rgba base = (x / (size / 8)) % 2 == 0 ? light : dark;
            // Patchy wear (period 8 cells of 32 px) plus per-pixel blade speckle.
            const float patch = periodicNoise(x / 32.0f, y / 32.0f, size / 32, 1u);
            const float blade = unit(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 2u));
            // The factor runs from 0.85 to 1.09, so the wear can brighten a stripe as well as
            // darken it.
            const Rgba c = shade(base, 0.90f + 0.14f * patch + 0.10f * (blade - 0.5f));
            std::uint8_t* p = image.pixel(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    return image;
}

Image makeSkyTexture() {
    constexpr int w = 32, h = 256;
    const float top[3] = {38, 96, 188}, horizon[3] = {196, 222, 244};
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // Halfway down t is only about 0.29, which puts red near 84 on its way from 38 to 196.
        const float t = std::pow((y + 0.5f) / h, 1.8f);  // stays blue most of the way down
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            for (int k = 0; k < 3; ++k) p[k] = toByte(top[k] + (horizon[k] - top[k]) * t);
            p[3] = 255;
        }
    }
    return image;
}

Image makeCrowdTexture() {
    constexpr int size = 256, cell = 8, cells = size / cell;
    static constexpr std::array<Rgba, 10> kShirts = {{{200, 30, 40},
                                                      {240, 240, 240},
                                                      {30, 60, 160},
                                                      {250, 210, 20},
                                                      {20, 120, 60},
                                                      {240, 120, 30},
                                                      {40, 40, 45},
                                                      {120, 170, 220},
                                                      {170, 40, 120},
                                                      {200, 200, 200}}};
    static constexpr std::array<Rgba, 4> kSkins = {{{241, 200, 160}, {224, 172, 125}, {170, 115, 75}, {110, 70, 45}}};
    Canvas c(size, size, size, size, 2);
    c.fill(Shape::rect(0, 0, size, size), {52, 54, 62});  // the concrete of the stands
    for (int row = 0; row < cells; ++row) {
        // Odd rows shift by half a cell. With 32 rows the last is shifted and the first is not, so
        // the alternation continues across the tile edge.
        const float stagger = (row % 2) * cell * 0.5f;
        for (int col = 0; col < cells; ++col) {
            const std::uint32_t h = hash(static_cast<std::uint32_t>(col), static_cast<std::uint32_t>(row), 3u);
            if ((h & 15u) == 0) continue;  // an empty seat now and then
            const float jx = (unit(h >> 4) - 0.5f) * 1.5f, jy = (unit(h >> 9) - 0.5f) * 1.5f;
            const float cx = col * cell + cell * 0.5f + stagger + jx, cy = row * cell + jy;
            const Rgba shirt = shade(kShirts[(h >> 14) % kShirts.size()], 0.8f + 0.3f * unit(h >> 18));
            const Rgba skin = kSkins[(h >> 22) % kSkins.size()];
            // Draw each spectator once more a tile over where it hangs across the edge.
            for (float ox : {0.0f, -static_cast<float>(size)}) {
                for (float oy : {0.0f, -static_cast<float>(size)}) {
                    // The margins exceed the figure's reach of 3.2 sideways and 9 down. A
                    // spectator at cx = 255 is repeated at -1, and one over the corner gets four
                    // copies. Left and top need no copies: jitter is at most 0.75, so no figure
                    // starts below 0.
                    if ((ox != 0 && cx + 4 < size) || (oy != 0 && cy + 10 < size)) continue;
                    c.fill(Shape::ellipse(cx + ox, cy + oy + 6.0f, 3.2f, 3.0f), shirt);
                    c.fill(Shape::circle(cx + ox, cy + oy + 2.6f, 1.8f), skin);
                }
            }
        }
    }
    return c.resolve();
}

Image makeNetTexture() {
    constexpr int size = 64, mesh = size / 4;
    constexpr float half = 1.1f;  // half a cord's width, pixels
    Canvas c(size, size, size, size);
    // One union of all cords, so the crossings are not blended twice.
    Shape net = Shape::rect(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // Cords run at 8, 24, 40 and 56; the half-mesh offset leaves 8 pixels at each edge, so the
        // spacing stays 16 across the seam.
        const float at = i * mesh + mesh * 0.5f;
        net = net.plus(Shape::rect(at - half, 0, at + half, size)).plus(Shape::rect(0, at - half, size, at + half));
    }
    c.fill(net, {250, 250, 250, 235});
    return c.resolve();
}

// Advertising boards: bright panels with simple emblems, 512 x 64 for 16 m of board.
Image makeBoardTexture() {
    Canvas c(512, 64, 512, 64, 2);
    const Rgba panels[4] = {{20, 70, 170}, {235, 235, 235}, {200, 30, 40}, {250, 190, 20}};
    const Rgba marks[4] = {{255, 255, 255}, {20, 70, 170}, {255, 220, 60}, {30, 30, 30}};
    for (int i = 0; i < 4; ++i) {
        const float x = i * 128.0f;
        c.fill(Shape::rect(x, 0, x + 128, 64), panels[i]);
        switch (i) {
            case 0:  // chevrons
                for (int k = 0; k < 3; ++k) {
                    // The chevrons start 30 apart and are 24 wide, spanning x + 24 to x + 108
                    // within the 128-wide panel.
                    const float cx = x + 34 + k * 30;
                    c.fill(Shape::polygon(
                               {{cx - 10, 12}, {cx + 6, 32}, {cx - 10, 52}, {cx - 2, 52}, {cx + 14, 32}, {cx - 2, 12}}),
                           marks[i]);
                }
                break;
            case 1:  // a ball
                c.fill(Shape::circle(x + 64, 32, 22), {30, 30, 30});
                c.fill(Shape::circle(x + 64, 32, 19), {255, 255, 255});
                // Straight pentagon sides would need an inner radius of 9 * cos(36°), about 7.28,
                // so 7 gives an almost plain pentagon.
                c.fill(Shape::star(x + 64, 32, 9, 7, 5, -90), {30, 30, 30});
                break;
            case 2:  // a star
                c.fill(Shape::star(x + 64, 32, 24, 10, 5, -90), marks[i]);
                break;
            default:  // stripes
                for (int k = 0; k < 4; ++k) c.fill(Shape::rect(x + 16 + k * 26, 10, x + 30 + k * 26, 54), marks[i]);
                break;
        }
    }
    // The dark edge strips come last because the panels fill the full height and would cover them.
    c.fill(Shape::rect(0, 0, 512, 3), {20, 20, 25});
    c.fill(Shape::rect(0, 61, 512, 64), {20, 20, 25});
    return c.resolve();
}

// A gold ring with a burst of rays: the frame of the goal icon.
Image makeGoalIconRing() {
    Canvas c(128, 128, 128, 128);
    c.fill(Shape::star(64, 64, 63, 50, 16, -90), {255, 214, 64, 150});
    c.fill(Shape::circle(64, 64, 50), {0, 0, 0, 0});
    // The band spans radii 41.5 to 50.5, so it overlaps the valleys between the rays at 50 and
    // leaves no gap.
    c.fill(Shape::ring(64, 64, 46, 9), {255, 226, 90, 255});
    return c.resolve();
}

// The centre for an ordinary goal: a ball.
Image makeGoalIconBall() {
    Canvas c(64, 64, 64, 64);
    c.fill(Shape::circle(32, 32, 28), {250, 250, 250, 255});
    c.fill(Shape::star(32, 32, 12, 10, 5, -90), {30, 30, 30, 255});
    // Reaches radius 28.25, just past the white disc's 28, so no white rim shows outside the
    // outline.
    c.fill(Shape::ring(32, 32, 27, 2.5f), {40, 40, 40, 255});
    return c.resolve();
}

// The centre for a high-score goal: a gold star on red.
Image makeGoalIconStar() {
    Canvas c(64, 64, 64, 64);
    c.fill(Shape::circle(32, 32, 28), {214, 40, 40, 255});
    // Centred one pixel low; its lower tips are still only about 25 from the disc's centre, inside
    // the radius of 28.
    c.fill(Shape::star(32, 33, 24, 10, 5, -90), {255, 214, 64, 255});
    return c.resolve();
}

}  // namespace vx::art
