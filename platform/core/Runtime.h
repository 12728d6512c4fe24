#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TimeState.h"

namespace vx {

class SettingsStore;

// The facilities a runtime drives, in the order the frame steps them. This list is the one place
// that order is written: each phase of tick() goes through the facilities from top to bottom,
// whichever of them was made first. A facility names its place as `static constexpr SystemOrder
// kOrder`.
enum class SystemOrder : std::uint8_t {
    Physics,    // physics step: the Bullet step, then collision enter, after the physics-step hooks
    Animation,  // animation phase: state machines, root motion, the IK pass
    Tweens,     // then tweens, which may move what animation placed
    Widgets,    // then widget layout and pointer handlers, seeing where tweens put the widgets
    Audio,      // draw phase: voice volumes from this frame's positions, device advanced
    Renderer,   // then the frame is drawn (render list and GPU), before the end-of-frame routines
    Fonts,      // no phase of their own: resources for the widgets
    Sprites,
    Count
};

// A facility stepped by the runtime in the frame order above.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void fixedStep(float /*dt*/) {}  // after the components' physics-step hooks
    virtual void animate(float /*dt*/) {}    // after delayed calls and routines
    virtual void render() {}                 // after the after-frame hooks, before the end-of-frame routines
    // Just before a destroyed object or component is freed (after its onDestroy hooks), so a facility
    // can drop what it keeps pointing at. A destroyed object reports each of its components too.
    virtual void objectDestroyed(GameObject& /*object*/) {}
    virtual void componentDestroyed(Component& /*component*/) {}
};

// The scene runtime: owns every scene object, keeps game time and conducts one frame per tick().
// Delayed calls and routines are kept by its Scheduler, scenes by its SceneLoader. One runtime is
// live at a time; the static facades (Time, Input, GameObject::find...) use it.
class Runtime {
public:
    using SceneBuilder = SceneLoader::Builder;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // One frame, in this order:
    //   scene starts (start() of components new since the last frame);
    //   physics steps due, each: physics-step hooks, the Bullet step, collision enter;
    //   per-frame hooks; due delayed calls, then routines whose wait is over;
    //   animation (state machines, root motion, IK), tweens, widgets;
    //   after-frame hooks;
    //   draw: audio, then the frame is drawn (by the renderer the app installed; headless: none);
    //   end-of-frame routines, which so see the frame just drawn;
    //   scene loads due; destruction of what was destroyed; freeing of ended routines.
    void tick(float realSeconds);

    TimeState& time() { return _time; }
    InputState& input() { return _input; }

    // Screen in pixels; set by the device layer or the headless runner.
    int screenWidth() const { return _screenW; }
    int screenHeight() const { return _screenH; }
    void setScreenSize(int w, int h) { _screenW = w; _screenH = h; }

    const std::string& systemLanguage() const { return _language; }
    void setSystemLanguage(std::string lang) { _language = std::move(lang); }

    SettingsStore& settings();
    void setSettings(std::unique_ptr<SettingsStore> store);

    // Scenes: builders registered by name for the whole process.
    static void registerScene(const std::string& name, SceneBuilder builder) {
        SceneLoader::registerScene(name, std::move(builder));
    }
    static std::vector<std::string> sceneNames() { return SceneLoader::sceneNames(); }
    // Replaces the current scene. Called outside a frame it loads at once, inside one at the end of
    // the frame. An unknown name is logged with the known names and nothing changes.
    bool loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name, int frames = 4);
    const std::string& activeSceneName() const { return _scenes.activeSceneName(); }
    // Designer values are set on components while a scene is built; their awake() hooks run when the
    // outermost build ends. Use it for objects assembled at run time too.
    void beginBuild() { ++_buildDepth; }
    void endBuild();

    // Facilities are created on first use and stepped in SystemOrder, not in the order of creation.
    template <class T>
    T& system() {
        std::unique_ptr<RuntimeSystem>& slot = _systems[static_cast<std::size_t>(T::kOrder)];
        if (!slot) slot = std::make_unique<T>(*this);
        assert(dynamic_cast<T*>(slot.get()) && "two facilities share a place in SystemOrder");
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* findSystem() const {
        return static_cast<T*>(_systems[static_cast<std::size_t>(T::kOrder)].get());
    }

    // The single-instance pattern: the remembered instance, else one found in the loaded scenes,
    // else a new object of that name, kept across scene loads.
    template <class T>
    T& instance(const char* objectName) {
        auto it = _instances.find(typeid(T));
        if (it != _instances.end()) return static_cast<T&>(*it->second);
        T* found = findObjectOfType<T>();
        if (!found) {
            GameObject& go = GameObject::create(objectName);
            GameObject::dontDestroyOnLoad(go);
            found = &go.addComponent<T>();
        }
        _instances[typeid(T)] = found;
        return *found;
    }

    // The single instance remembered by instance(), or null; never makes or looks for one.
    template <class T>
    T* rememberedInstance() const {
        const auto it = _instances.find(typeid(T));
        return it == _instances.end() ? nullptr : static_cast<T*>(it->second);
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    std::size_t componentCount() const { return _components.size(); }

    Scheduler& scheduler() { return _scheduler; }
    bool inEndOfFramePhase() const { return _scheduler.inEndOfFramePhase(); }

    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

private:
    friend class GameObject;

    GameObject& createObject(std::string name, Transform* parent);
    void registerComponent(Component& c);
    void wake(Component& c);
    void destroyObject(GameObject& go);
    void destroyComponent(Component& c);
    void dropScheduled(Component& c);
    void activationChanged(GameObject& go, bool nowActive);

    void runStarts();
    void runFixedSteps();
    // The components that may have one of the per-frame or physics-step hooks, in creation order,
    // and of those the ones that were started, enabled and shown at the kept versions of the
    // components' flags and the hierarchy. Most components sit on hidden or finished objects, so a
    // frame goes through the short list while nobody's flags change.
    struct HookList {
        std::vector<Component*> all;
        std::vector<Component*> running;
        std::uint64_t componentsVersion = 0, hierarchyVersion = 0;
    };
    // Calls one hook on every started, shown and enabled component of the list, in creation order,
    // and drops those found to have no hook of their own.
    template <class Call>
    void runHook(HookList& list, std::uint8_t hook, Call call);
    void applySceneLoads();
    void doLoad(const std::string& name);
    void flushDestroyed();
    void destroyRoots(bool includeKept);
    void finalizeObject(GameObject& go);
    void finalizeComponent(Component& c);

    static Runtime* s_current;

    TimeState _time;
    InputState _input;
    int _screenW = 1280, _screenH = 720;
    std::string _language = "English";
    std::unique_ptr<SettingsStore> _settings;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // every live component, in creation order
    // The components that may have an update, lateUpdate or fixedUpdate of their own, in creation order.
    HookList _updaters, _lateUpdaters, _fixedUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _pendingAwake;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;

    Scheduler _scheduler{_time};
    // Indexed by SystemOrder; empty until first used.
    std::array<std::unique_ptr<RuntimeSystem>, static_cast<std::size_t>(SystemOrder::Count)> _systems;
    std::map<std::type_index, Component*> _instances;

    SceneLoader _scenes;
    int _sceneIndex = 0;
    int _buildDepth = 0;
    bool _inTick = false;
};

// Game time, as the components read it.
struct Time {
    static float deltaTime();  // the physics step inside a physics-step hook
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float s);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float s);
    static float timeScale();
    static void setTimeScale(float s);
    static std::uint64_t frameCount();
};

struct Screen {
    static int width();
    static int height();
    static bool isPortrait() { return height() > width(); }
};

struct Application {
    static const std::string& systemLanguage();
};

template <class T>
T* findObjectOfType() {
    for (auto& go : Runtime::current().objects())
        if (!go->isDestroyed() && go->activeInHierarchy())
            if (T* c = go->getComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> findObjectsOfType() {
    std::vector<T*> out;
    for (auto& go : Runtime::current().objects())
        if (!go->isDestroyed() && go->activeInHierarchy())
            for (T* c : go->getComponents<T>()) out.push_back(c);
    return out;
}

}  // namespace vx
