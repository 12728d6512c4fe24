#pragma once

#include "content/props/Recorders.h"

class AutoResetAfterShootFinish;
class DemoShoot;

namespace content {

struct DemoLoop {
    DemoShoot* demo = nullptr;
    AutoResetAfterShootFinish* autoReset = nullptr;
    Recorders recorders;
};

// What every demo scene runs on beside the match stage: the shot preparation with the keeper's
// starting level, the automatic next shot after each decided one, and the two recorders.
DemoLoop buildDemoLoop(int initialGKLevel);

}  // namespace content
