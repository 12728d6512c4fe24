#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace vx {

class Runtime;

// A scene object: name, tag, shown flag, placement and components. Created through
// GameObject::create (owned by the runtime) and destroyed at the end of the frame.
class GameObject {
public:
    static GameObject& create(std::string name, Transform* parent = nullptr);
    // The first shown object with that name, or null. Hidden objects are never found.
    static GameObject* find(std::string_view name);
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);
    static void destroy(GameObject& object);
    static void destroy(Component& component);
    // Keeps this object (and its children) when another scene is loaded.
    static void dontDestroyOnLoad(GameObject& object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeVersion == s_hierarchyVersion ? _activeCached : refreshActive(); }
    void setActive(bool active);
    bool isDestroyed() const { return _destroyed; }
    // Advances with every setActive and reparenting anywhere.
    static std::uint64_t hierarchyVersion() { return s_hierarchyVersion; }
    bool survivesLoad() const;
    int sceneIndex() const { return _scene; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    template <class T, class... A>
    T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    // The first live component of that class (or one derived from it), or null. The last few
    // classes asked for are remembered until the object's components change.
    template <class T>
    T* getComponent() const {
        const void* type = &kTypeKey<std::remove_cv_t<T>>;
        for (const Lookup& l : _lookups)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : _components)
            if (!c->_destroyed)
                if ((found = dynamic_cast<T*>(c.get()))) break;
        _lookups[_nextLookup] = {type, const_cast<void*>(static_cast<const void*>(found))};
        _nextLookup = (_nextLookup + 1) % _lookups.size();
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) {
        if (!includeHidden && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : _transform.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeHidden = false) {
        std::vector<T*> out;
        collect<T>(out, includeHidden);
        return out;
    }
    template <class T>
    T* getComponentInParent() {
        for (Transform* t = &_transform; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, int scene);

    void attach(std::unique_ptr<Component> component);
    bool refreshActive() const;
    void forgetLookups() { _lookups = {}; }

    // One address per class, to name it in the lookups.
    template <class T>
    static inline const char kTypeKey = 0;
    struct Lookup {
        const void* type = nullptr;  // a kTypeKey, or null for an empty entry
        void* found = nullptr;       // the T* found (null: none)
    };
    void onParentChanged();
    template <class T>
    void collect(std::vector<T*>& out, bool includeHidden) {
        if (!includeHidden && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : _transform.children()) c->gameObject().collect<T>(out, includeHidden);
    }

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    // activeInHierarchy() as of a hierarchy version: every setActive and reparenting anywhere starts
    // a new version, so between them each object walks its parents once instead of on every hook.
    static inline std::uint64_t s_hierarchyVersion = 1;
    mutable std::uint64_t _activeVersion = 0;
    mutable bool _activeCached = false;
    bool _destroyed = false;
    bool _dontDestroyOnLoad = false;
    int _scene = 0;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::array<Lookup, 4> _lookups{};
    mutable std::uint8_t _nextLookup = 0;
};

// Finds the first component of a class among the shown objects of the loaded scenes.
template <class T>
T* findObjectOfType();

}  // namespace vx
