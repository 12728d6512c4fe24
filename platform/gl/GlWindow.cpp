/*
 * Opens an SDL window and gives it the first OpenGL context the system grants from a short list of
 * kinds. The GlWindow owns the window, the context and one hold on SDL's video subsystem, and its
 * destructor gives them back. open() creates that object as soon as video is accepted, so a later
 * failure cleans up by returning. The other methods ask SDL afresh, so sizes and fullscreen state
 * follow the window as it changes.
 */
#include "platform/gl/GlWindow.h"

#include <SDL.h>
#include "platform/gl/GlApi.h"

#include <string>

namespace vx {

namespace {

// The first three go to SDL as attributes of the context asked for; gles is what isGles() reports
// when this kind is granted.
struct ContextKind {
    int profile, major, minor;
    bool gles;
};

// ES first: the same context a phone gives. Desktop drivers without ES get 3.3 core.
constexpr ContextKind kKinds[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}, {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // A desktop without a display: said before SDL tries its drivers, whose own complaints
    // ("XDG_RUNTIME_DIR is invalid") would come first and say nothing of the cause.
    const auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    // A variable that is set but empty counts as not set.
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drawing nowhere; that only makes sense when asked for (tests).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Asking for a driver by name is the way to get one of these: with SDL_VIDEODRIVER=offscreen
    // both strings match and opening goes on.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // No GlWindow exists yet to do this in its destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display found";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GlWindow> w(new GlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::string tried;
    // With 4 samples the order is ES with 4, core with 4, ES with 0, core with 0: keeping
    // multisampling comes before getting ES.
    for (int samples : {options.samples, 0}) {
        for (const ContextKind& kind : kKinds) {
            if (kind.gles && !options.tryGles) continue;
            // SDL keeps these attributes globally and uses them when the window and its context
            // are created, so they are set before both, afresh for each try.
            SDL_GL_ResetAttributes();
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
            w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
            if (!w->_window) {
                error = std::string("no window could be opened (") + SDL_GetError() + ")";
                return nullptr;  // the destructor closes the video subsystem again
            }
            w->_context = SDL_GL_CreateContext(w->_window);
            if (w->_context) {
                w->_gles = kind.gles;
                // glGetString below needs a current context.
                SDL_GL_MakeCurrent(w->_window, w->_context);
                SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
                // An ES context's version string starts with "OpenGL ES" already.
                w->_description = std::string(w->_gles ? "" : "OpenGL ") +
                                  reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                                  reinterpret_cast<const char*>(glGetString(GL_RENDERER));
                return w;
            }
            tried += std::string(tried.empty() ? "" : "; ") + SDL_GetError();
            // The window was created for this try's attributes, so the next try makes a new one.
            SDL_DestroyWindow(w->_window);
            // If this was the last try, the destructor must not destroy the window a second time.
            w->_window = nullptr;
        }
    }
    error = "no OpenGL ES 3.0 or OpenGL 3.3 context (" + tried + ")";
    return nullptr;
}

// The context goes before its window, and both before the video subsystem. Either pointer is null
// when open() gave up early.
GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int GlWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

// A drawable 2560 pixels wide in a window of 1280 points gives 2. A window of no width gives 1
// instead of a division by zero.
float GlWindow::pixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(_window, &points, &h);
    return points > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(points) : 1.0f;
}

void GlWindow::swap() { SDL_GL_SwapWindow(_window); }

// Leaves its colour as the GL clear colour. The clear obeys the scissor test, so it fills the
// window only with that test off.
void GlWindow::showColor(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    swap();
}

bool GlWindow::fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// The desktop kind of fullscreen keeps the display's mode and resizes the window to fit, so the
// drawable's size can change here.
void GlWindow::setFullscreen(bool on) { SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

}  // namespace vx
