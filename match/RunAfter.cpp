#include "match/RunAfter.h"

#include <algorithm>

#include "platform/core/GameObject.h"

RunAfter::Table* RunAfter::_hash = nullptr;

RunAfter::Table& RunAfter::Hash() {
    if (!_hash) _hash = new Table();  // deliberately process-long, as lists outlive scenes
    return *_hash;
}

std::vector<RunAfter*>& RunAfter::spares() {
    static auto* list = new std::vector<RunAfter*>();  // process-long, like Hash()
    return *list;
}

RunAfter* RunAfter::takeSpare() {
    std::vector<RunAfter*>& list = spares();
    while (!list.empty()) {
        RunAfter* carrier = list.back();
        list.pop_back();
        // One destroyed with its scene this frame is still listed until its onDestroy.
        if (carrier->isDestroyed() || carrier->gameObject().isDestroyed()) continue;
        carrier->gameObject().setActive(true);
        return carrier;
    }
    return nullptr;
}

void RunAfter::reserve(const void* owner, std::size_t count) {
    Hash()[owner].reserve(count);
    std::vector<RunAfter*>& list = spares();
    list.reserve(count);
    while (list.size() < count) {
        RunAfter& carrier = vx::GameObject::create("RunAfter").addComponent<RunAfter>();
        carrier.gameObject().setActive(false);
        list.push_back(&carrier);
    }
}

void RunAfter::runAfter(const void* owner, Action task, float time) {
    RunAfter* carrier = takeSpare();
    if (!carrier) carrier = &vx::GameObject::create("RunAfter").addComponent<RunAfter>();
    Hash()[owner].push_back(carrier);
    carrier->runTask(owner, std::move(task), time);
}

void RunAfter::removeTasks(const void* owner) {
    auto it = Hash().find(owner);
    if (it == Hash().end()) return;
    // Taken out first: a carrier's destruction also takes it out of this list.
    std::vector<RunAfter*> list;
    list.swap(it->second);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->cleanUp();
    // The owner's list gets its memory back, unless an action meanwhile started a new one.
    list.clear();
    if (it->second.empty()) it->second.swap(list);
}

void RunAfter::removeTask(const void* owner, RunAfter* task) {
    auto it = Hash().find(owner);
    if (it == Hash().end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), task);
    if (pos != list.end()) list.erase(pos);
}

void RunAfter::runTask(const void* owner, Action task, float time) {
    _owner = owner;
    _task = std::move(task);
    invoke("_runTask", time, [this] { _runTask(); });
}

void RunAfter::_runTask() {
    _running = true;
    if (_task) _task();
    _running = false;
    removeTask(_owner, this);
    cleanUp();
}

void RunAfter::cleanUp() {
    cancelInvoke();
    if (_running || gameObject().isDestroyed()) return;  // a running one is put away when it returns
    _task = nullptr;
    gameObject().setActive(false);
    spares().push_back(this);
}

// A carrier destroyed with its scene leaves its owner's list and the idle ones: the lists never name
// freed memory, so a later removeTasks for that owner only touches carriers that still exist.
void RunAfter::onDestroy() {
    removeTask(_owner, this);
    std::erase(spares(), this);
}
