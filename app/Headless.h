#pragma once

struct Options;
struct Paths;

// Runs the game without a window or sound device for the asked number of game seconds.
// Returns the process exit status.
int runHeadless(const Options& options, const Paths& paths);
