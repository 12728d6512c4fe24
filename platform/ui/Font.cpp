#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#define VX_MAP_FONT_FILES
#endif

namespace vx {

Font::Font() = default;
Font::~Font() = default;

namespace {

// A font file's bytes, shared while any font holds them.
struct FileBytes {
    std::shared_ptr<const unsigned char> data;  // null when the file could not be read
    std::size_t size = 0;
};

// The whole file: mapped where the system maps files, so only the parts a run reads take memory
// (the tables, the glyphs it draws: the Japanese font's 4 MB lie mostly unread in a game in
// English); read into memory elsewhere (the browser).
std::shared_ptr<const unsigned char> readWhole(const std::string& path, std::size_t size) {
#ifdef VX_MAP_FONT_FILES
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped != MAP_FAILED)
            return {static_cast<const unsigned char*>(mapped),
                    [size](const unsigned char* p) { ::munmap(const_cast<unsigned char*>(p), size); }};
    }
#endif
    std::ifstream in(path, std::ios::binary);
    auto data = std::make_shared<std::vector<unsigned char>>(size);
    if (!in || !in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(size))) return nullptr;
    return {data, data->data()};
}

// The bytes of a file, shared while any font holds them; a file changed since (size or time) is
// read again. Fonts load on worker threads too (artwork drawn ahead), hence the lock.
FileBytes readShared(const std::string& path) {
    static std::mutex mutex;
    struct Kept {
        std::string stamp;
        std::weak_ptr<const unsigned char> data;
        std::size_t size = 0;
    };
    static std::map<std::string, Kept> files;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return {};
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    const std::string stamp = std::to_string(size) + " " + std::to_string(static_cast<long long>(time.time_since_epoch().count()));
    std::lock_guard lock(mutex);
    Kept& kept = files[path];
    if (kept.stamp == stamp)
        if (std::shared_ptr<const unsigned char> live = kept.data.lock()) return {std::move(live), kept.size};
    FileBytes bytes{readWhole(path, static_cast<std::size_t>(size)), static_cast<std::size_t>(size)};
    if (!bytes.data) return {};
    kept = {stamp, bytes.data, bytes.size};
    return bytes;
}

}  // namespace

std::shared_ptr<const Font> Font::shared(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const Font>> loaded;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const Font>& font = loaded[path];
    // The lock is held through the load, so two threads asking for one path get the same Font.
    // Fonts stay in the table until the program ends, and one that failed to load is kept too and
    // not tried again.
    if (!font) {
        auto made = std::make_shared<Font>();
        made->load(path);
        font = std::move(made);
    }
    return font;
}

bool Font::load(const std::string& path) {
    _info.reset();
    _data.reset();
    _path = path;
    FileBytes file = readShared(path);
    if (!file.data || file.size < 12) return false;
    auto info = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(file.data.get(), 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), file.data.get(), offset)) return false;
    stbtt_GetFontVMetrics(info.get(), &_ascent, &_descent, &_lineGap);
    _data = std::move(file.data);
    _info = std::move(info);
    return true;
}

int Font::glyphIndex(char32_t codepoint) const {
    return _info ? stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codepoint)) : 0;
}

float Font::scaleFor(float emPixels) const {
    return _info ? stbtt_ScaleForMappingEmToPixels(_info.get(), emPixels) : 0.0f;
}

int Font::advance(int glyph) const {
    int adv = 0, bearing = 0;
    if (_info) stbtt_GetGlyphHMetrics(_info.get(), glyph, &adv, &bearing);
    return adv;
}

int Font::kerning(int left, int right) const { return _info ? stbtt_GetGlyphKernAdvance(_info.get(), left, right) : 0; }

void Font::rasterize(int glyph, float scale, Bitmap& out) const {
    out.width = out.height = out.x0 = out.y0 = 0;
    out.coverage.clear();
    if (!_info || stbtt_IsGlyphEmpty(_info.get(), glyph)) return;
    int x0, y0, x1, y1;
    // A box from (1, -12) to (9, 0) gives 8 by 12 pixels, 96 bytes; y runs down, so -12 lies above
    // the baseline.
    stbtt_GetGlyphBitmapBox(_info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.x0 = x0;
    out.y0 = y0;
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmap(_info.get(), out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
}

}  // namespace vx
