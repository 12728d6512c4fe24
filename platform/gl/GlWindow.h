#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace vx {

struct GlWindowOptions {
    std::string title = "VALDORIX";
    int width = 1280, height = 720;  // window size in screen points
    bool resizable = true;
    bool hidden = false;  // tests draw into a window nobody sees
    int samples = 4;      // multisampling; 0 for none, and dropped when the driver refuses it
    bool vsync = true;
    bool tryGles = true;  // false: straight to OpenGL 3.3 core, to try the fallback
};

// An SDL window with an OpenGL context made current: OpenGL ES 3.0 where the system offers it,
// else OpenGL 3.3 core. The shaders are written once for both (see GlProgram).
class GlWindow {
public:
    // Null when no window or context can be had (no display, no GL); error says why.
    static std::unique_ptr<GlWindow> open(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    // The drawable's size in pixels (larger than the window's on a high-density screen).
    int drawableWidth() const;
    int drawableHeight() const;
    // Window points to pixels, for mouse positions.
    float pixelsPerPoint() const;
    bool isGles() const { return _gles; }
    const std::string& description() const { return _description; }  // "OpenGL ES 3.2 Mesa ..."

    void swap();
    // Fills the window with one colour (0..1) and shows it: something to look at while the first
    // frame is being made.
    void showColor(float r, float g, float b);
    bool fullscreen() const;
    void setFullscreen(bool on);

private:
    GlWindow() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    bool _gles = false;
    std::string _description;
};

}  // namespace vx
