#pragma once

#include "content/menu/MenuWidgets.h"

namespace content {

// One fixture line of the group, round and pre-match screens: a pale strip "Row" + n holding the
// flags "Match" + n + "_Flag1" and "_Flag2" at its ends and between them the label "Label -  Match"
// + n (two blanks after the dash), which the tournament fills with names and the score.
vx::Label& buildMatchRow(vx::Transform& parent, int n, const Placement& landscape, const Placement& portrait,
                         float fontSize = 26.0f);

}  // namespace content
