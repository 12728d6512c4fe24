#pragma once

#include "match/Area.h"
#include "platform/core/Event.h"

// The shot-decided callback: (isGoal, area), multicast.
using GoalEvent = vx::Event<bool, Area>;
