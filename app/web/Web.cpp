#include "app/web/Web.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/MainLoopStep.h"
#include "app/Paths.h"
#include "app/ScriptedRun.h"
#include "app/SystemLanguage.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/GamepadInput.h"
#include "app/desktop/WindowPause.h"
#include "app/web/WebScreenCapture.h"
#include "content/Scenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlUploadAhead.h"
#include "platform/gl/GlWarmUp.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/DrawSystem.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebNetwork.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebUrlOpener.h"

namespace {

// The browser's language ("tr-TR"), in the locale form the game reads ("tr_TR").
EM_JS(char*, vxBrowserLocale, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return stringToNewUTF8(language.replace(/-/g, "_"));
});

// The page's hooks (see index.html): the first frame of each scene, and a message in place of the game.
EM_JS(void, vxSceneShown, (const char* scene), {
    if (Module.vxSceneShown) Module.vxSceneShown(UTF8ToString(scene));
});
EM_JS(void, vxShowFailure, (const char* message), {
    if (Module.vxShowFailure) Module.vxShowFailure(UTF8ToString(message));
});
// The page tells a main() that came back with a flag's error from one that started the frames.
EM_JS(void, vxMarkRunning, (), { Module.vxRunning = true; });

std::string browserLanguage() {
    char* locale = vxBrowserLocale();
    const std::string language = languageFromLocale(locale);
    std::free(locale);
    return language;
}

// Everything a page's run keeps between the browser's frames.
struct WebRun {
    Options options;
    Paths paths;
    vx::WebStorage storage;
    std::unique_ptr<vx::GlWindow> window;
    std::unique_ptr<vx::GlRenderer> renderer;
    vx::GlWarmUp warmUp;  // draws nothing until the renderer is up
    std::unique_ptr<vx::Runtime> runtime;
    WebScreenCapture* capture = nullptr;
    ScriptedRun scripted;
    MainLoopStep step{scripted};
    DesktopInput input;
    GamepadInput pads;
    WindowPause windowPause;
    bool started = false;
    double last = 0.0;  // milliseconds of the page clock at the last frame
    std::string shownScene;

    void frame();
    bool start();
    void stop(const std::string& message);
};

void WebRun::stop(const std::string& message) {
    vx::Log::error(message);
    vxShowFailure(message.c_str());
    emscripten_cancel_main_loop();
}

// The window and the game start once IndexedDB has given back the settings of earlier visits.
bool WebRun::start() {
    std::string error;
    if (!scripted.open(options, error)) {
        stop(error);
        return false;
    }
    vx::GlWindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    window = vx::GlWindow::open(windowOptions, error);
    if (!window) {
        stop("This browser gave the game no WebGL 2 (" + error + ")");
        return false;
    }
    renderer = std::make_unique<vx::GlRenderer>();
    if (!renderer->init(window->isGles(), error)) {
        stop("The renderer could not start: " + error);
        return false;
    }
    vx::Log::info("Canvas " + std::to_string(window->drawableWidth()) + "x" + std::to_string(window->drawableHeight()) +
                  " with " + window->description());
    runtime = std::make_unique<vx::Runtime>();
    runtime->setScreenSize(window->drawableWidth(), window->drawableHeight());
    // SDL's web audio opens on this thread; the browser lets it sound from the first touch or click.
    runtime->system<vx::AudioSystem>().setDevice(vx::SdlAudioDevice::open());
    vx::DeviceServices& services = vx::DeviceServices::current();
    services.setClipboard(std::make_unique<vx::WebClipboard>());
    services.setUrlOpener(std::make_unique<vx::WebUrlOpener>());
    services.setNetwork(std::make_unique<vx::WebNetwork>());
    auto screenCapture = std::make_unique<WebScreenCapture>(paths.pictures);
    capture = screenCapture.get();
    services.setScreenCapture(std::move(screenCapture));
    if (!startGame(*runtime, options, paths, options.seed)) {
        stop("No scene called " + options.scene);
        return false;
    }
    runtime->system<vx::DrawSystem>().setDraw([this] {
        warmUp.step(*renderer);
        vx::GlUploadAhead::run(renderer->textures(), runtime->system<vx::DrawSystem>().texturesAhead());
        vx::UiSystem* ui = runtime->findSystem<vx::UiSystem>();
        renderer->render(runtime->screenWidth(), runtime->screenHeight(), ui ? &ui->drawList() : nullptr);
        capture->afterRender(*renderer, runtime->screenWidth(), runtime->screenHeight());
    });
    last = emscripten_get_now();
    return true;
}

void WebRun::frame() {
    if (!started) {
        if (!storage.ready()) return;
        started = true;
        if (!start()) return;
    }
    // The canvas follows the viewport (SDL resizes it at the device pixel ratio).
    const int width = window->drawableWidth(), height = window->drawableHeight();
    if (width != runtime->screenWidth() || height != runtime->screenHeight()) runtime->setScreenSize(width, height);
    input.setSurface(width, height, window->pixelsPerPoint());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (const auto paused = windowPause.handle(e)) runtime->sendApplicationPause(*paused);
        input.handle(e, runtime->input());
        pads.handle(e, runtime->input());
    }
    const double now = emscripten_get_now();
    // A recording or a replay steps by its frame step, so its events fall in the same frames again.
    const bool fixedStep = !options.record.empty() || !options.replay.empty();
    const float seconds = fixedStep ? options.dt : static_cast<float>((now - last) / 1000.0);
    last = now;
    std::string error;
    const bool healthy = step.run(*runtime, seconds, error);
    storage.keep();
    const vx::DrawSystem& draw = runtime->system<vx::DrawSystem>();
    if (draw.framesDrawn() > 0 && runtime->activeSceneName() != shownScene) {
        shownScene = runtime->activeSceneName();
        vxSceneShown(shownScene.c_str());
    }
    if (!healthy) {
        stop(error);
    } else if (!options.replay.empty() && step.over()) {
        vx::Log::info("The replay has played to its end");
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int runWeb(const Options& given, const Paths& paths) {
    // Lives as long as the page: the browser calls its frames after this returns.
    static WebRun run;
    run.options = given;
    run.paths = paths;
    Options& options = run.options;
    if (!options.seedGiven)
        options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    if (options.language.empty()) options.language = browserLanguage();
    run.step.prefetchAhead(options.scene.empty() ? content::firstScene() : options.scene, options.language);
    run.storage.open(paths.data);
    vxMarkRunning();
    // 0: at the browser's own frame rate (requestAnimationFrame); true: main() does not return here.
    emscripten_set_main_loop([] { run.frame(); }, 0, true);
    return 0;
}
