#pragma once

// Side of the goal a computer kick aims at; Both leaves it to chance at each kick.
enum class SDirection { Left = 0, Right = 1, Both = 2 };
