#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/Image.h"

namespace vx::art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Shape;

// A supersampled drawing surface for the generated art. Shapes are tested at every sample
// (hard edges), and resolve() averages the samples of each pixel, so edges come out smooth.
// Coordinates are in the canvas's own units, x to the right, y downward.
class Canvas {
public:
    // width x height pixels spanning unitsWide x unitsHigh units; supersample^2 samples a pixel.
    Canvas(int width, int height, float unitsWide, float unitsHigh, int supersample = 4);

    // Paints colour (blended by its alpha) over every sample inside the shape.
    void fill(const Shape& shape, Rgba colour);

    // Sets every sample to the colour the function gives for its position.
    void paint(const std::function<Rgba(float x, float y)>& colourAt);

    Image resolve() const;

private:
    int _width, _height, _ss;
    float _unitsPerSample;  // x and y share one scale
    int _samplesWide, _samplesHigh;
    std::vector<Rgba> _samples;
};

}  // namespace vx::art
