#include "match/RunAfter.h"

#include <algorithm>

#include "platform/core/GameObject.h"

RunAfter::Table* RunAfter::_hash = nullptr;

RunAfter::Table& RunAfter::Hash() {
    if (!_hash) _hash = new Table();  // deliberately process-long, as lists outlive scenes
    return *_hash;
}

void RunAfter::runAfter(const void* owner, Action task, float time) {
    RunAfter& carrier = vx::GameObject::create("RunAfter").addComponent<RunAfter>();
    Hash()[owner].push_back(&carrier);
    carrier.runTask(owner, std::move(task), time);
}

void RunAfter::removeTasks(const void* owner) {
    auto it = Hash().find(owner);
    if (it == Hash().end()) return;
    // Taken out first: a carrier's destruction also takes it out of this list.
    std::vector<RunAfter*> list;
    list.swap(it->second);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->cleanUp();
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
    if (_task) _task();
    removeTask(_owner, this);
    cleanUp();
}

void RunAfter::cleanUp() {
    cancelInvoke();
    vx::GameObject::destroy(gameObject());
}

// A carrier destroyed with its scene leaves its owner's list: the list never names freed memory,
// so a later removeTasks for that owner only touches carriers that still exist.
void RunAfter::onDestroy() { removeTask(_owner, this); }
