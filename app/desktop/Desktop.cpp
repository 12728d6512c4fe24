#include "app/desktop/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <future>
#include <iostream>

#include "app/CommandLine.h"
#include "app/CrashReport.h"
#include "app/GameStart.h"
#include "app/MainLoopStep.h"
#include "app/OldCacheVersions.h"
#include "app/Paths.h"
#include "app/ProgramBuild.h"
#include "app/ScriptedRun.h"
#include "app/SystemLanguage.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/FrameReport.h"
#include "app/desktop/GamepadInput.h"
#include "app/desktop/StartClock.h"
#include "app/desktop/WindowPause.h"
#include "content/Scenes.h"
#include "content/art/LogoArt.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlScreenCapture.h"
#include "platform/gl/GlUploadAhead.h"
#include "platform/gl/GlWarmUp.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/ArtCache.h"
#include "platform/render/DrawSystem.h"
#include "platform/render/PngFile.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/ui/UiSystem.h"

namespace {

// Real seconds a game clock may stand still before a run waiting for --after gives up on it.
constexpr double kAfterStandStillSeconds = 10.0;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
    return text;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

bool saveScreenshot(vx::GlRenderer& renderer, int width, int height, const std::string& path) {
    std::string error;
    if (!vx::writePng(renderer.readPixels(width, height), path, error)) {
        vx::Log::error("Screenshot not saved: " + error);
        return false;
    }
    vx::Log::info("Screenshot saved to " + path);
    return true;
}

std::string picturePath(const Paths& paths) {
    std::error_code ec;
    std::filesystem::create_directories(paths.pictures, ec);
    return paths.pictures + "/valdorix-" + timestamp() + ".png";
}

// Takes the window's pictures from end-of-frame routines: the frame is drawn inside tick(), so what
// they read is the frame just drawn, before the swap. Kept across scene loads.
struct Photographer : vx::Component {
    vx::GlRenderer* renderer = nullptr;
    bool failed = false;    // the --after picture could not be written
    bool finished = false;  // the --after time came (and its picture, if any, was taken)

    vx::Routine shootAtEndOfFrame(std::string path) {
        co_await vx::endOfFrame();
        saveScreenshot(*renderer, vx::Screen::width(), vx::Screen::height(), path);
    }
    // After `after` game seconds, however slowly they pass (a loaded machine, slow motion, a pause),
    // the picture of that frame when a path is given; then the run is finished.
    vx::Routine finishAfter(float after, std::string path) {
        co_await vx::waitUntil([after] { return vx::Time::time() >= after; });
        co_await vx::endOfFrame();
        if (!path.empty()) takeAsked(path);
        finished = true;
    }
    // The --screenshot picture of the frame just drawn; a failure fails the run.
    void takeAsked(const std::string& path) {
        if (!saveScreenshot(*renderer, vx::Screen::width(), vx::Screen::height(), path)) failed = true;
    }
};

// The art cache's folder for this run, closed (its workers stopped) when the run ends. Older
// versions' folders are cleared away on a thread of its own meanwhile.
struct ArtCacheSession {
    explicit ArtCacheSession(const Paths& paths) {
        if (!paths.cache.empty())
            _sweep = std::async(std::launch::async, [folder = paths.cache] { removeOldCacheVersions(folder); });
        if (paths.cache.empty()) {
            vx::Log::info("No art cache: neither XDG_CACHE_HOME nor HOME names an absolute folder");
            return;
        }
        const std::string build = programBuild();
        if (build.empty()) {
            vx::Log::info("No art cache: this build of the game cannot be told from another");
            return;
        }
        vx::ArtCache::open(paths.cache + "/art", build);
    }
    ~ArtCacheSession() { vx::ArtCache::close(); }
    ArtCacheSession(const ArtCacheSession&) = delete;
    ArtCacheSession& operator=(const ArtCacheSession&) = delete;

private:
    std::future<void> _sweep;  // waited for at the end of the run
};

// Holds the frame back while the game's clock is ahead of real time.
void waitForRealTime(Uint64 start, Uint64 frequency, double gameSeconds) {
    const double real = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
    if (gameSeconds > real) SDL_Delay(static_cast<Uint32>((gameSeconds - real) * 1000.0));
}

}  // namespace

int runDesktop(const Options& given, const Paths& paths) {
    // A fixed seed when asked for (to replay a game), else a new game each start; a recording names it.
    Options options = given;
    if (!options.seedGiven)
        options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t seed = options.seed;
    // The first screens' art is drawn on worker threads, or read from the cache, while this thread
    // waits for the window and the GL driver.
    const ArtCacheSession artCache(paths);
    ScriptedRun scripted;
    MainLoopStep step(scripted);
    step.prefetchAhead(options.scene.empty() ? content::firstScene() : options.scene,
                       options.language.empty() ? systemLanguage() : options.language);
    // F9 may start a recording at any time; it holds the run from its first frame.
    scripted.keepInput();
    std::string error;
    if (!scripted.open(options, error)) {
        std::cerr << "valdorix: " << error << "\n";
        return 2;
    }
    vx::GlWindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    auto window = vx::GlWindow::open(windowOptions, error);
    if (!window) {
        std::cerr << "valdorix: " << error << ".\n"
                  << "Without a display, run the game with --headless, or under a virtual X server:\n"
                  << "  xvfb-run -a -s \"-screen 0 1280x720x24\" valdorix ...\n";
        return 1;
    }
    // The sound device opens on a thread of its own meanwhile (a machine without a sound card can
    // take a while to give up on one); it is in place before the first scene is built.
    auto sound = std::async(std::launch::async, vx::SdlAudioDevice::open);
    // Something other than black while the first frame is made.
    window->showColor(vx::art::kLogoBackdropShade[0] / 255.0f, vx::art::kLogoBackdropShade[1] / 255.0f,
                      vx::art::kLogoBackdropShade[2] / 255.0f);
    vx::Log::info("First picture (the backdrop's colour) " + secondsText(secondsSinceProcessStart()) +
                  " s after start");
    vx::GlRenderer renderer;
    if (!renderer.init(window->isGles(), error)) {
        std::cerr << "valdorix: the renderer could not start: " << error << "\n";
        return 1;
    }
    vx::Log::info("Window " + std::to_string(window->drawableWidth()) + "x" + std::to_string(window->drawableHeight()) +
                  " with " + window->description() + ", ready " + secondsText(secondsSinceProcessStart()) +
                  " s after start");

    vx::Runtime runtime;
    runtime.setScreenSize(window->drawableWidth(), window->drawableHeight());
    // No sound card: a null device, and one line in the log.
    runtime.system<vx::AudioSystem>().setDevice(sound.get());
    CrashReport::install(VX_VERSION, seed, paths.state);
    // The desktop's clipboard, browser and screen in place of the recording stand-ins.
    vx::DeviceServices& services = vx::DeviceServices::current();
    services.setClipboard(std::make_unique<vx::SdlClipboard>());
    services.setUrlOpener(std::make_unique<vx::SdlUrlOpener>());
    auto capture = std::make_unique<vx::GlScreenCapture>(paths.pictures);
    vx::GlScreenCapture& screenCapture = *capture;
    services.setScreenCapture(std::move(capture));
    if (!startGame(runtime, options, paths, seed)) return 2;
    // The rate prompt counts the player's own starts of the game; a run that a script, a bot, a
    // recording or a screenshot drives is not one, and must play the same every time.
    if (options.script.empty() && options.replay.empty() && options.record.empty() && !options.autoplay &&
        options.screenshot.empty() && options.after < 0.0f && options.fuzz == 0)
        services.ratePrompt().launched();
    // The frame is drawn inside tick(), after the after-frame hooks and before the end-of-frame routines.
    vx::DrawSystem& draw = runtime.system<vx::DrawSystem>();
    // The scene of the frame drawn: a scene loaded at the end of a frame first shows in the next.
    std::string drawnScene;
    drawnScene.reserve(32);
    vx::GlWarmUp warmUp;
    draw.setDraw([&runtime, &renderer, &screenCapture, &drawnScene, &draw, &warmUp] {
        const bool newScene = drawnScene != runtime.activeSceneName();
        drawnScene.assign(runtime.activeSceneName());
        warmUp.step(renderer);
        vx::GlUploadAhead::run(renderer.textures(), draw.texturesAhead());
        vx::UiSystem* ui = runtime.findSystem<vx::UiSystem>();
        renderer.render(runtime.screenWidth(), runtime.screenHeight(), ui ? &ui->drawList() : nullptr);
        // What a scene shows it shows from its first frame on (its stadium, its screen, its
        // lettering); the last scene's other pictures go now, not 120 frames on beside the new ones.
        if (newScene) renderer.freeTexturesNotDrawn();
        screenCapture.afterRender(renderer, runtime.screenWidth(), runtime.screenHeight());
    });
    vx::GameObject& kept = vx::GameObject::create("Photographer");
    vx::GameObject::dontDestroyOnLoad(kept);
    Photographer& photographer = kept.addComponent<Photographer>();
    photographer.renderer = &renderer;

    // --after S: quit (writing the --screenshot first, if asked) after S seconds of game time.
    const float after = options.after >= 0.0f ? options.after : (options.screenshot.empty() ? -1.0f : 2.0f);
    if (after >= 0.0f) photographer.startRoutine(photographer.finishAfter(after, options.screenshot));
    DesktopInput input;
    GamepadInput pads;
    WindowPause windowPause;
    FirstFrameLog firstFrames;
    FrameReport frameReport(options.longestFrames);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    // A run being recorded or replayed steps by the recording's frame step, kept to real time, so
    // that its events fall in the same frames again: with the display's own frame times a replay
    // played out differently from its recording.
    const bool fixedStep = !options.record.empty() || !options.replay.empty();
    double steppedSeconds = 0.0;
    // A game clock standing still (the pause popup, an advertisement's card) would hold a run waiting
    // for --after open for ever; after kAfterStandStillSeconds of real time the run ends with the
    // paused frame, as a headless run ends whose clock stands still.
    double clockSeen = vx::Time::time();
    Uint64 clockStillSince = start;
    int exitStatus = 0;
    bool running = true;
    while (running) {
        const int width = window->drawableWidth(), height = window->drawableHeight();
        if (width != runtime.screenWidth() || height != runtime.screenHeight()) runtime.setScreenSize(width, height);
        input.setSurface(width, height, window->pixelsPerPoint());
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_F11) window->setFullscreen(!window->fullscreen());
                if (e.key.keysym.sym == SDLK_F12)
                    photographer.startRoutine(photographer.shootAtEndOfFrame(picturePath(paths)));
                if (e.key.keysym.sym == SDLK_F9)
                    vx::Log::info(scripted.toggleRecording(paths.data + "/recording-" + timestamp() + ".txt"));
            }
            if (const auto paused = windowPause.handle(e)) runtime.sendApplicationPause(*paused);
            input.handle(e, runtime.input());
            pads.handle(e, runtime.input());
        }
        if (!running) break;

        if (fixedStep) waitForRealTime(start, frequency, steppedSeconds);
        const Uint64 now = SDL_GetPerformanceCounter();
        const float realSeconds = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        const float seconds = fixedStep ? options.dt : realSeconds;
        const bool healthy = step.run(runtime, seconds, error);
        steppedSeconds += seconds;
        last = now;
        if (photographer.finished) running = false;
        if (vx::Time::time() != clockSeen) {
            clockSeen = vx::Time::time();
            clockStillSince = now;
        } else if (after >= 0.0f && running &&
                   static_cast<double>(now - clockStillSince) / static_cast<double>(frequency) >= kAfterStandStillSeconds) {
            running = false;
            vx::Log::warning("The game clock stood still (paused) for " + secondsText(kAfterStandStillSeconds) + " s at " +
                             secondsText(vx::Time::time()) + " s of game time, before --after " + secondsText(after) +
                             (options.screenshot.empty() ? ": the run ends" : ": the screenshot shows the paused frame"));
            if (!options.screenshot.empty()) photographer.takeAsked(options.screenshot);
            photographer.finished = true;
        }
        // A replay ends where its recording did, as it does headless; a picture asked for later than
        // that is of its last frame (drawn, not yet swapped), and says so.
        if (!options.replay.empty() && step.over() && running) {
            running = false;
            if (!options.screenshot.empty()) {
                vx::Log::warning("The recording ended at " + secondsText(vx::Time::time()) + " s of game time, before --after " +
                                 secondsText(after) + ": the screenshot shows its last frame");
                photographer.takeAsked(options.screenshot);
                photographer.finished = true;
            }
        }
        if (!healthy) {
            std::cerr << "valdorix: " << error << "\n";
            exitStatus = 1;
            running = false;
        }
        window->swap();
        if (draw.framesDrawn() > 0) {
            firstFrames.afterSwap(drawnScene);
            if (options.longestFrames > 0) {
                const vx::GlRenderer::Stats& s = renderer.stats();
                frameReport.afterSwap(secondsSinceProcessStart(), drawnScene,
                                      {s.drawCalls, s.triangles, s.stateChanges, s.textureBytes});
            }
        }
    }
    const long frames = static_cast<long>(draw.framesDrawn());
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
    char line[96];
    std::snprintf(line, sizeof line, "Drew %ld frames in %.1f s (%.1f frames per second)", frames, seconds,
                  seconds > 0 ? frames / seconds : 0.0);
    vx::Log::info(line);
    if (options.longestFrames > 0) std::cout << frameReport.text() << std::flush;
    runtime.sendApplicationQuit();
    // Closed before the picture was taken: the file asked for is not there, and the run says so.
    if (!options.screenshot.empty() && !photographer.finished && exitStatus == 0) {
        std::cerr << "valdorix: no screenshot written to " << options.screenshot << ": the window closed at "
                  << secondsText(vx::Time::time()) << " s of game time, before --after " << secondsText(after) << "\n";
        return 1;
    }
    return photographer.failed ? 1 : exitStatus;
}
