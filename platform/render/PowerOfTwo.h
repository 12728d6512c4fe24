#pragma once

#include "platform/render/Image.h"

namespace vx {

// The picture in the top-left corner of one whose sides are powers of two, its last column and row
// repeated into the rest, so a sprite drawn from that corner looks as it did, edges included. A
// software GL driver builds a shader for each mix of power-of-two and other sides it samples; when
// every sprite has power-of-two sides, the first frames build far fewer. Returned as is when its
// sides are powers of two already (or it is empty).
Image padToPowerOfTwo(Image image);
// The smallest power of two at or above n (1 for n <= 1).
int nextPowerOfTwo(int n);

}  // namespace vx
