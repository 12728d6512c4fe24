#pragma once

#include "tournament/RestartClick.h"

// The home button: the same as the end popup's restart button (it closes the end popup and starts
// a new tournament at the title menu), with a name of its own for the screens that carry it.
class HomeClick : public RestartClick {};
