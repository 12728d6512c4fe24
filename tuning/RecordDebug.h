#pragma once

#include "platform/core/Component.h"

// The replay panel's two buttons: replay the last recorded shot from its spot, and stop a replay.
class RecordDebug : public vx::Component {
public:
    void Replay();
    void StopReplay();

private:
    vx::Routine replayAfterASecond();
};
