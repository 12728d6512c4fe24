#pragma once

#include "platform/render/Image.h"

namespace vx {

// The next smaller mip level of a picture, as a GL driver's generate-mipmap makes it: half the size
// on each side (rounded down, at least 1), each pixel a bilinear sample of the picture at that pixel's
// centre, edges clamped. For an exact halving that is the average of a 2x2 block; an odd side takes
// unequal weights (5 to 2: a quarter and three quarters) and 3 to 1 takes the middle pixel. The
// sample is worked as a software driver's 8-bit filter works it (weights in 256ths, each of the three
// blends rounded half up), so the levels are the ones glGenerateMipmap gives there. Channels are
// filtered alike, alpha included; the picture is taken as linear, not sRGB. Empty for an empty
// picture; a 1x1 picture has no smaller level and comes back as it is.
Image nextMipLevel(const Image& source);

}  // namespace vx
