#pragma once

#include <string_view>
#include <vector>

namespace vx {

// Decodes UTF-8 into code points; a malformed or truncated sequence gives one U+FFFD and decoding
// resumes at the next byte, so bad text shows as a replacement mark instead of vanishing.
void decodeUtf8(std::string_view text, std::vector<char32_t>& out);

}  // namespace vx
