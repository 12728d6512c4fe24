/*
 * Creates, finds and destroys scene objects through the current Runtime, whose object list the
 * searches walk, skipping destroyed and hidden entries. Whether an object is shown is cached per
 * object and stamped with a shared hierarchy version. setActive and reparenting raise that
 * version, so existing stamps go stale at once and refreshActive recomputes on demand.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Runtime.h"

namespace vx {

GameObject::GameObject(std::string name, int scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, Transform* parent) {
    return Runtime::current().createObject(std::move(name), parent);
}

GameObject* GameObject::find(std::string_view name) {
    for (auto& go : Runtime::current().objects())
        if (!go->_destroyed && go->_name == name && go->activeInHierarchy()) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& go : Runtime::current().objects())
        if (!go->_destroyed && go->_tag == tag && go->activeInHierarchy()) out.push_back(go.get());
    return out;
}

void GameObject::destroy(GameObject& object) { Runtime::current().destroyObject(object); }
void GameObject::destroy(Component& component) { Runtime::current().destroyComponent(component); }

void GameObject::dontDestroyOnLoad(GameObject& object) {
    // survivesLoad reads the flag from the topmost ancestor alone, so the object has to become a
    // root first.
    object.transform().setParent(nullptr);
    object._dontDestroyOnLoad = true;
}

bool GameObject::survivesLoad() const {
    const Transform* t = &_transform;
    while (t->parent()) t = t->parent();
    return t->gameObject()._dontDestroyOnLoad;
}

bool GameObject::refreshActive() const {
    _activeCached = _activeSelf && (!_transform.parent() || _transform.parent()->gameObject().activeInHierarchy());
    _activeVersion = s_hierarchyVersion;
    return _activeCached;
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag changes: under a hidden parent both readings are false and nothing is
    // reported.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    // Without a new version the next call would return the cached old answer.
    ++s_hierarchyVersion;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) Runtime::current().activationChanged(*this, nowActive);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    _components.push_back(std::move(component));
    // A remembered null for this class would otherwise hide the new component.
    forgetLookups();
    ++Component::s_stateVersion;
    Runtime::current().registerComponent(c);
}

void GameObject::onParentChanged() { ++s_hierarchyVersion; }

}  // namespace vx
