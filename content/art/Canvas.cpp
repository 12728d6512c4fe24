/*
 * Rasterises shapes into a grid finer than the final picture, then averages it down to pixels.
 * fill() and paint() write the samples in call order, later calls over earlier ones, and resolve()
 * reads them without changing them. Samples start fully transparent, so whatever is never painted
 * stays see-through.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include "content/art/Shape.h"

namespace vx::art {

// The larger of the two scales wins, so the requested units always fit: 100 x 100 pixels for 3 x 2
// units gives 0.03 units a pixel, and the lowest third stays unpainted.
Canvas::Canvas(int width, int height, float unitsWide, float unitsHigh, int supersample)
    : _width(width),
      _height(height),
      _ss(supersample),
      _unitsPerSample(std::max(unitsWide / width, unitsHigh / height) / supersample),
      _samplesWide(width * supersample),
      _samplesHigh(height * supersample),
      _samples(static_cast<std::size_t>(_samplesWide) * _samplesHigh, Rgba{0, 0, 0, 0}) {}

void Canvas::fill(const Shape& shape, Rgba colour) {
    // The samples whose centres may lie inside; for a rectangle, exactly those.
    auto first = [&](float edge, int limit) {
        // Sample i has its centre at i + 0.5, so edge 0.3 at 0.1 units a sample gives ceil(2.5) =
        // 3. Start and end round alike, so rectangles sharing an edge neither overlap nor leave a
        // gap.
        return std::clamp(static_cast<int>(std::ceil(edge / _unitsPerSample - 0.5f)), 0, limit);
    };
    const int sx0 = first(shape.x0(), _samplesWide), sx1 = first(shape.x1(), _samplesWide);
    const int sy0 = first(shape.y0(), _samplesHigh), sy1 = first(shape.y1(), _samplesHigh);
    const bool test = !shape.isRect();
    const int a = colour.a;
    for (int sy = sy0; sy < sy1; ++sy) {
        const float y = (sy + 0.5f) * _unitsPerSample;
        Rgba* row = &_samples[static_cast<std::size_t>(sy) * _samplesWide];
        for (int sx = sx0; sx < sx1; ++sx) {
            if (test && !shape.contains((sx + 0.5f) * _unitsPerSample, y)) continue;
            Rgba& d = row[sx];
            if (a == 255) {
                d = colour;
                continue;
            }
            // Straight-alpha "over".
            const int outA = a + d.a * (255 - a) / 255;
            // Zero only when both colours are fully transparent; mix() would divide by it.
            if (outA == 0) continue;
            auto mix = [&](int s, int dc) {
                return static_cast<std::uint8_t>((s * a + dc * d.a * (255 - a) / 255) / outA);
            };
            d = Rgba{mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), static_cast<std::uint8_t>(outA)};
        }
    }
}

// Replaces alpha too, so it wipes earlier fills; call it before them.
void Canvas::paint(const std::function<Rgba(float x, float y)>& colourAt) {
    for (int sy = 0; sy < _samplesHigh; ++sy) {
        const float y = (sy + 0.5f) * _unitsPerSample;
        for (int sx = 0; sx < _samplesWide; ++sx) {
            _samples[static_cast<std::size_t>(sy) * _samplesWide + sx] = colourAt((sx + 0.5f) * _unitsPerSample, y);
        }
    }
}

Image Canvas::resolve() const {
    Image image(_width, _height);
    const int n = _ss * _ss;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Average premultiplied, so transparent samples lend no colour to the edge.
            long r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < _ss; ++j) {
                const Rgba* row = &_samples[static_cast<std::size_t>(y * _ss + j) * _samplesWide + x * _ss];
                for (int i = 0; i < _ss; ++i) {
                    r += row[i].r * row[i].a;
                    g += row[i].g * row[i].a;
                    b += row[i].b * row[i].a;
                    a += row[i].a;
                }
            }
            std::uint8_t* p = image.pixel(x, y);
            // With 8 of 16 samples opaque white, the colour stays 255 and alpha becomes (2040 + 8)
            // / 16 = 128.
            if (a > 0) {
                p[0] = static_cast<std::uint8_t>((r + a / 2) / a);
                p[1] = static_cast<std::uint8_t>((g + a / 2) / a);
                p[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            }
            p[3] = static_cast<std::uint8_t>((a + n / 2) / n);
        }
    }
    return image;
}

}  // namespace vx::art
