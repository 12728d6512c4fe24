#pragma once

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

namespace vx {

class SettingsStore;

// A facility stepped by the runtime in the frame order (physics, animation, drawing).
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void fixedStep(float /*dt*/) {}  // after the components' physics-step hooks
    virtual void animate(float /*dt*/) {}    // after delayed calls and routines
    virtual void render() {}                 // after the after-frame hooks
    // Just before a destroyed object or component is freed (after its onDestroy hooks), so a facility
    // can drop what it keeps pointing at. A destroyed object reports each of its components too.
    virtual void objectDestroyed(GameObject& /*object*/) {}
    virtual void componentDestroyed(Component& /*component*/) {}
};

struct TimeState {
    float deltaTime = 0.0f;           // game seconds of this frame
    float unscaledDeltaTime = 0.0f;   // real seconds of this frame
    double time = 0.0;                // game seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;     // game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's game time, before scaling
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

// Progress of a scene loaded over several frames.
struct SceneLoad {
    std::string name;
    bool isDone = false;
    float progress = 0.0f;  // 0 .. 1
    int framesLeft = 0;
};

// The scene runtime: owns every scene object, keeps game time and runs one frame per tick().
// One runtime is live at a time; the static facades (Time, Input, GameObject::find...) use it.
class Runtime {
public:
    using SceneBuilder = std::function<void()>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // One frame: scene starts, physics steps, per-frame hooks, delayed calls and routines,
    // animation, after-frame hooks, drawing, end-of-frame routines, scene loads, destruction.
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
    static void registerScene(const std::string& name, SceneBuilder builder);
    static std::vector<std::string> sceneNames();
    // Replaces the current scene. Called outside a frame it loads at once, inside one at the end of
    // the frame. An unknown name is logged with the known names and nothing changes.
    bool loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name, int frames = 4);
    const std::string& activeSceneName() const { return _sceneName; }
    // Designer values are set on components while a scene is built; their awake() hooks run when the
    // outermost build ends. Use it for objects assembled at run time too.
    void beginBuild() { ++_buildDepth; }
    void endBuild();

    // Facilities created on first use, stepped in creation order.
    template <class T>
    T& system() {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        _systems.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*_systems.back());
    }
    template <class T>
    T* findSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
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

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    std::size_t componentCount() const { return _components.size(); }

    bool inEndOfFramePhase() const { return _inEndOfFrame; }

    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;

    struct InvokeEntry {
        Component* owner;
        std::string name;
        double due;
        float repeat;  // 0: once
        std::function<void()> call;
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
        RoutineId id;
        bool dead = false;    // stopped or finished; its frame is freed when no routine runs
        bool running = false;
    };

    GameObject& createObject(std::string name, Transform* parent);
    void registerComponent(Component& c);
    void wake(Component& c);
    void destroyObject(GameObject& go);
    void destroyComponent(Component& c);
    void dropScheduled(Component& c);
    void activationChanged(GameObject& go, bool nowActive);

    void runStarts();
    void runFixedSteps();
    void runInvokes();
    void resumeRoutines(bool endOfFramePhase);
    void resumeAt(std::size_t index);
    void sweepRoutines();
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
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _pendingAwake;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    bool _componentsDirty = false;

    std::vector<InvokeEntry> _invokes;
    std::uint64_t _invokeSeq = 0;
    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutine = 0;
    // Kept between frames so that collecting the due calls and ready routines allocates nothing.
    std::vector<std::pair<double, std::uint64_t>> _dueInvokes;  // (due time, sequence)
    std::vector<std::size_t> _readyRoutines;  // indices into _routines

    std::vector<std::unique_ptr<RuntimeSystem>> _systems;
    std::map<std::type_index, Component*> _instances;

    std::string _sceneName;
    int _sceneIndex = 0;
    std::string _pendingLoad;
    std::vector<std::shared_ptr<SceneLoad>> _asyncLoads;
    int _buildDepth = 0;
    bool _inTick = false;
    bool _inEndOfFrame = false;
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
