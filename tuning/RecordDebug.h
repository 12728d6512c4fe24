#pragma once

#include "platform/core/Component.h"

// The replay panel's two buttons: replay the last recorded shot from its spot, and stop a replay.
class RecordDebug : public vx::Component {
public:
    // Does nothing before the first shot has been recorded.
    void Replay();
    // Also calls off a replay that is still waiting to start.
    void StopReplay();

private:
    vx::Routine replayAfterASecond();

    vx::RoutineId _pendingStart = 0;  // the second between the button and the replay; Stop ends it too
};
