#include "opponents/GoalKeeperLimb.h"

#include "opponents/GoalKeeper.h"
#include "platform/core/Collision.h"
#include "platform/core/Runtime.h"

void GoalKeeperLimb::onCollisionEnter(const vx::Collision& collision) {
    if (!_keeper || !_keeper->isActiveAndEnabled()) return;
    if (collision.tag == "Ball") {
        const double step = vx::Runtime::current().time().fixedTime;
        if (_keeper->_lastPartContact == step) return;
        _keeper->_lastPartContact = step;
    }
    _keeper->onCollisionEnter(collision);
}
