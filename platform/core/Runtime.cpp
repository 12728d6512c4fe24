/*
 * Conducts the frame and the life of objects and components. A component enters through
 * registerComponent(), is woken at once or when the outermost build ends, is started by
 * runStarts() when active and enabled, and is then called through the hook lists. Destruction has
 * two stages: destroyObject() and destroyComponent() mark and queue, and flushDestroyed() later
 * runs the last hooks and frees the memory. The version counters of component flags and hierarchy
 * tell runHook() when its short list is stale.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Settings.h"

namespace vx {

Runtime* Runtime::s_current = nullptr;

Runtime::Runtime() : _settings(std::make_unique<SettingsStore>()) {
    assert(!s_current && "one runtime at a time");
    s_current = this;
}

Runtime::~Runtime() {
    // The roots go first, while the facilities still exist to be told and current() still works
    // for onDestroy() hooks; then the facilities go in reverse SystemOrder.
    destroyRoots(true);
    _scheduler.clear();
    for (auto it = _systems.rbegin(); it != _systems.rend(); ++it) it->reset();
    s_current = nullptr;
}

Runtime& Runtime::current() {
    assert(s_current && "no live runtime");
    return *s_current;
}

bool Runtime::exists() { return s_current != nullptr; }

SettingsStore& Runtime::settings() { return *_settings; }
void Runtime::setSettings(std::unique_ptr<SettingsStore> store) { _settings = std::move(store); }

// ---- objects and components ----

GameObject& Runtime::createObject(std::string name, Transform* parent) {
    _objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), _sceneIndex)));
    GameObject& go = *_objects.back();
    if (parent) {
        go._transform.setParent(parent, false);
        go._scene = parent->gameObject()._scene;
    }
    return go;
}

void Runtime::registerComponent(Component& c) {
    _components.push_back(&c);
    // It joins the three hook lists whether or not it has such hooks; runHook() drops it from a
    // list after a call that leaves the matching bit of _hooks clear.
    _updaters.all.push_back(&c);
    _lateUpdaters.all.push_back(&c);
    _fixedUpdaters.all.push_back(&c);
    if (_buildDepth > 0)
        _pendingAwake.push_back(&c);
    else
        wake(c);
}

// Can be called repeatedly: _awoken lets awake() run once, and _enabledCalled pairs each
// onEnable() with a later onDisable(). A component on a hidden object is left untouched until
// activationChanged() comes back for it.
void Runtime::wake(Component& c) {
    if (c._destroyed || !c._gameObject->activeInHierarchy()) return;
    if (!c._awoken) {
        c._awoken = true;
        c.awake();
        // awake() may destroy its own component or hide its object, so both are checked again
        // before going on.
        if (c._destroyed) return;
        _pendingStart.push_back(&c);
    }
    if (c._enabled && !c._enabledCalled && c._gameObject->activeInHierarchy()) {
        c._enabledCalled = true;
        c.onEnable();
    }
}

void Runtime::endBuild() {
    assert(_buildDepth > 0);
    if (--_buildDepth > 0) return;
    std::vector<Component*> pending;
    pending.swap(_pendingAwake);
    for (Component* c : pending) wake(*c);
}

void Runtime::activationChanged(GameObject& go, bool nowActive) {
    // Children whose own flag is off are not affected by their parent's change.
    if (!go._activeSelf && nowActive) return;
    for (auto& c : go._components) {
        if (c->_destroyed) continue;
        if (nowActive) {
            if (_buildDepth > 0 && !c->_awoken) continue;  // woken when the build ends
            wake(*c);
        } else {
            // Routines end when the object is hidden, even those of a disabled component. Delayed
            // calls stay scheduled, and runDueCalls() does not look at whether the owner is shown.
            _scheduler.stopRoutines(*c);
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->onDisable();
            }
        }
    }
    for (Transform* child : go._transform.children())
        if (child->gameObject()._activeSelf) activationChanged(child->gameObject(), nowActive);
}

void Runtime::dropScheduled(Component& c) {
    _scheduler.drop(c);
    for (auto it = _instances.begin(); it != _instances.end();)
        it = it->second == &c ? _instances.erase(it) : std::next(it);
}

// Marks and queues the whole subtree; no onDisable() or onDestroy() runs yet. Children are queued
// before their parent, so for A with a child B the queue holds B, A and B's last hooks come first.
// The _destroyed check keeps an object from being queued twice.
void Runtime::destroyObject(GameObject& go) {
    if (go._destroyed) return;
    go._destroyed = true;
    go.forgetLookups();
    ++Component::s_stateVersion;
    for (auto& c : go._components) {
        if (c->_destroyed) continue;
        c->_destroyed = true;
        dropScheduled(*c);
    }
    for (Transform* child : go._transform.children()) destroyObject(child->gameObject());
    _destroyQueue.push_back(&go);
}

void Runtime::destroyComponent(Component& c) {
    if (c._destroyed) return;
    c._destroyed = true;
    c._gameObject->forgetLookups();
    ++Component::s_stateVersion;
    dropScheduled(c);
    _componentDestroyQueue.push_back(&c);
}

// Last words of a component: each is said once, even when the component and its object were both
// destroyed in the same frame.
void Runtime::finalizeComponent(Component& c) {
    if (c._finalized) return;
    c._finalized = true;
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.onDisable();
    }
    if (c._awoken) c.onDestroy();
    for (auto& s : _systems)
        if (s) s->componentDestroyed(c);
}

void Runtime::finalizeObject(GameObject& go) {
    for (auto& c : go._components) finalizeComponent(*c);
    for (auto& s : _systems)
        if (s) s->objectDestroyed(go);
}

void Runtime::flushDestroyed() {
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Component*> comps;
        comps.swap(_componentDestroyQueue);
        for (Component* c : comps) finalizeComponent(*c);
        std::vector<GameObject*> objs;
        objs.swap(_destroyQueue);
        for (GameObject* go : objs) finalizeObject(*go);
        // Detach from surviving parents, then free.
        for (GameObject* go : objs) {
            Transform* p = go->_transform._parent;
            // If A and its child B both die, just A is taken out of its surviving parent's list,
            // as B's parent goes too. This reads _parent, so it comes before the objects are
            // freed.
            if (p && !p->gameObject()._destroyed) std::erase(p->_children, &go->_transform);
        }
        auto isDead = [](Component* c) { return c->_destroyed; };
        std::erase_if(_components, isDead);
        for (HookList* l : {&_updaters, &_lateUpdaters, &_fixedUpdaters}) {
            std::erase_if(l->all, isDead);
            std::erase_if(l->running, isDead);
        }
        std::erase_if(_pendingStart, isDead);
        std::erase_if(_pendingAwake, isDead);
        // Components destroyed on their own are freed before the objects, because c->_gameObject
        // is read here and may itself be dead in this pass.
        for (Component* c : comps) {
            auto& list = c->_gameObject->_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& u) { return u.get() == c; });
        }
        std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroyed; });
        // The queues get their memory back, so the next destructions take none.
        comps.clear();
        objs.clear();
        if (_componentDestroyQueue.empty()) _componentDestroyQueue.swap(comps);
        if (_destroyQueue.empty()) _destroyQueue.swap(objs);
    }
}

// ---- the frame ----

void Runtime::tick(float realSeconds) {
    _inTick = true;
    TimeState& t = _time;
    ++t.frameCount;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s hitch
    // gives 0.2 s of game time, while unscaledTime gains the full 0.5.
    t.deltaTime = std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    _input.beginFrame();

    runStarts();
    runFixedSteps();
    runHook(_updaters, Component::kUpdateHook, [](Component& c) { c.update(); });
    _scheduler.runDueCalls();
    _scheduler.resumeRoutines(false);
    for (auto& s : _systems)
        if (s) s->animate(t.deltaTime);
    runHook(_lateUpdaters, Component::kLateUpdateHook, [](Component& c) { c.lateUpdate(); });
    for (auto& s : _systems)
        if (s) s->render();
    _scheduler.resumeRoutines(true);
    applySceneLoads();
    flushDestroyed();
    _scheduler.sweepRoutines();
    _inTick = false;
}

// Goes through the short list while the versions stand still. Once a hook changes them, it finds
// its place in the full list and goes on from there. Say the full list is A, B, C, D and the short
// one A, C: if A enables a started B, the pass goes on through B, C and D, so B is still called in
// this pass. If C enables B instead, B waits for the next pass.
template <class Call>
void Runtime::runHook(HookList& list, std::uint8_t hook, Call call) {
    const auto runs = [](const Component* c) {
        return c->_started && c->_enabled && !c->_destroyed && c->_gameObject->activeInHierarchy();
    };
    const auto unchanged = [&list] {
        return list.componentsVersion == Component::stateVersion() &&
               list.hierarchyVersion == GameObject::hierarchyVersion();
    };
    if (!unchanged()) {
        list.running.clear();
        for (Component* c : list.all)
            if (runs(c)) list.running.push_back(c);
        list.componentsVersion = Component::stateVersion();
        list.hierarchyVersion = GameObject::hierarchyVersion();
    }
    bool dropped = false;
    for (std::size_t k = 0; k < list.running.size(); ++k) {
        Component* c = list.running[k];
        if (!runs(c)) continue;  // switched off by a hook earlier in this pass
        call(*c);
        const bool drop = !(c->_hooks & hook);
        if (!drop && unchanged()) continue;
        std::size_t i = static_cast<std::size_t>(std::find(list.all.begin(), list.all.end(), c) - list.all.begin());
        if (drop) {
            // The slot is cleared instead of erased, so indexes into the list stay good until the
            // pass is over.
            list.all[i] = nullptr;
            dropped = true;
        }
        if (unchanged()) continue;
        // The hook changed whose hooks run: the rest of the pass goes through the whole list as it
        // stands now. By index: a hook may create components, which join the end of the list
        // (unstarted, so not called this time).
        for (++i; i < list.all.size(); ++i) {
            c = list.all[i];
            if (!c || !runs(c)) continue;
            call(*c);
            if (!(c->_hooks & hook)) {
                list.all[i] = nullptr;
                dropped = true;
            }
        }
        list.componentsVersion = 0;  // the short list no longer holds
        break;
    }
    if (dropped) {
        std::erase(list.all, nullptr);
        list.componentsVersion = 0;
    }
}

// An entry leaves the list before its start() runs, since start() may append more. With A disabled
// and B and C enabled, A stays at index 0, B is removed and started, then C slides into index 1
// and follows. Newcomers that are ready get their start() in this same loop.
void Runtime::runStarts() {
    for (std::size_t i = 0; i < _pendingStart.size();) {
        Component* c = _pendingStart[i];
        if (c->_destroyed) {
            _pendingStart.erase(_pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (c->isActiveAndEnabled()) {
            _pendingStart.erase(_pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
            c->_started = true;
            ++Component::s_stateVersion;
            c->start();
        } else {
            ++i;
        }
    }
}

void Runtime::runFixedSteps() {
    TimeState& t = _time;
    t.fixedAccumulator += t.deltaTime;
    // A small tolerance so that 0.016 s of game time gives two 0.008 s steps despite rounding.
    while (t.fixedDeltaTime > 0.0f && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        runHook(_fixedUpdaters, Component::kFixedUpdateHook, [](Component& c) { c.fixedUpdate(); });
        for (auto& s : _systems)
            if (s) s->fixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;
}

// ---- scenes ----

bool Runtime::loadScene(const std::string& name) {
    if (!SceneLoader::isKnown(name)) return false;
    // Loading at once inside a frame would free objects whose hooks are still running.
    if (_inTick)
        _scenes.requestAtEndOfFrame(name);
    else
        doLoad(name);
    return true;
}

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(const std::string& name, int frames) {
    if (!SceneLoader::isKnown(name)) return nullptr;
    return _scenes.requestOverFrames(name, frames);
}

void Runtime::applySceneLoads() {
    const std::string name = _scenes.advance();
    if (!name.empty()) doLoad(name);
}

void Runtime::destroyRoots(bool includeKept) {
    std::vector<GameObject*> roots;
    for (auto& go : _objects)
        if (!go->_destroyed && !go->_transform._parent && (includeKept || !go->_dontDestroyOnLoad))
            roots.push_back(go.get());
    for (GameObject* go : roots) destroyObject(*go);
    flushDestroyed();
}

void Runtime::doLoad(const std::string& name) {
    // The old scene is freed before the builder runs. The builder works inside a build, so its
    // components wake after it has returned, with their values set.
    destroyRoots(false);
    ++_sceneIndex;
    beginBuild();
    _scenes.build(name);
    endBuild();
}

void Runtime::sendApplicationPause(bool paused) {
    // By index, because a hook may create components and grow _components; the newcomers are
    // reached in this same pass.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->isActiveAndEnabled()) _components[i]->onApplicationPause(paused);
}

void Runtime::sendApplicationQuit() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->isActiveAndEnabled()) _components[i]->onApplicationQuit();
}

// ---- static facades ----

float Time::deltaTime() {
    const TimeState& t = Runtime::current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Runtime::current().time().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Runtime::current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Runtime::current().time().unscaledTime); }
float Time::fixedDeltaTime() { return Runtime::current().time().fixedDeltaTime; }
// A value of 0 or less turns the physics steps off, since runFixedSteps() could never use up its
// accumulator with it.
void Time::setFixedDeltaTime(float s) { Runtime::current().time().fixedDeltaTime = s; }
float Time::maximumDeltaTime() { return Runtime::current().time().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float s) { Runtime::current().time().maximumDeltaTime = s; }
float Time::timeScale() { return Runtime::current().time().timeScale; }
void Time::setTimeScale(float s) { Runtime::current().time().timeScale = s < 0.0f ? 0.0f : s; }
std::uint64_t Time::frameCount() { return Runtime::current().time().frameCount; }

int Screen::width() { return Runtime::current().screenWidth(); }
int Screen::height() { return Runtime::current().screenHeight(); }

const std::string& Application::systemLanguage() { return Runtime::current().systemLanguage(); }

}  // namespace vx
