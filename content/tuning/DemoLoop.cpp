/*
 * Puts the shot preparation and the automatic reset on one new "Demo" object, builds the
 * recorders, and returns raw pointers to the two components with them.
 */
#include "content/tuning/DemoLoop.h"

#include "platform/core/GameObject.h"
#include "tuning/AutoResetAfterShootFinish.h"
#include "tuning/DemoShoot.h"

namespace content {

DemoLoop buildDemoLoop(int initialGKLevel) {
    DemoLoop loop;
    vx::GameObject& go = vx::GameObject::create("Demo");
    loop.demo = &go.addComponent<DemoShoot>();
    loop.demo->initialGKLevel = initialGKLevel;
    loop.autoReset = &go.addComponent<AutoResetAfterShootFinish>();
    loop.recorders = buildRecorders();
    return loop;
}

}  // namespace content
