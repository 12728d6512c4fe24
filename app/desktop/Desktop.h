#pragma once

struct Options;
struct Paths;

// The windowed game: an SDL window with an OpenGL ES 3.0 (or GL 3.3 core) renderer, mouse and touch
// as the finger, F11 full screen, F12 a screenshot into the pictures folder. Returns the process
// exit status: 1 when no window can be opened.
int runDesktop(const Options& options, const Paths& paths);
