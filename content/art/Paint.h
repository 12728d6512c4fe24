#pragma once

#include <functional>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Shape.h"
#include "platform/render/Image.h"

namespace vx::art {

// Painting straight onto an image for the screens' artwork: shapes given as signed distances in
// pixels (negative inside, y down), edges smoothed over one pixel. Cheaper than the supersampled
// Canvas for large pictures with soft shapes.
using Distance = std::function<float(float x, float y)>;
using Colouring = std::function<Rgba(float x, float y)>;

Rgba mix(Rgba a, Rgba b, float t);  // t clamped to 0..1
Rgba withAlpha(Rgba c, int alpha);

// Straight-alpha "over" of the colour at the pixel, weighted by coverage 0..1.
void blendPixel(Image& image, int x, int y, Rgba colour, float coverage);

// Paints over the pixels inside the distance field, within the box [x0, x1) x [y0, y1) (whole image
// when x1 <= x0). `soften` widens the edge ramp (a glow or a soft shadow).
void paintShape(Image& image, const Distance& distance, const Colouring& colour, float soften = 1.0f, int x0 = 0,
                int y0 = 0, int x1 = 0, int y1 = 0);
void paintShape(Image& image, const Distance& distance, Rgba colour, float soften = 1.0f);

// Distances.
float roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius);
float circle(float x, float y, float cx, float cy, float r);
float segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
// A polygon of any shape (even-odd inside test), corners in order.
float polygon(float x, float y, const std::vector<Point>& corners);

// A vertical gradient from top to bottom over [y0, y1].
Colouring vertical(Rgba top, Rgba bottom, float y0, float y1);

}  // namespace vx::art
