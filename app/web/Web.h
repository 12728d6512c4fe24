#pragma once

struct Options;
struct Paths;

// The game as a web page: WebGL 2 on the page's canvas, which fills the browser's viewport at its
// device pixel ratio; touch and the mouse as the finger; SDL's web audio, which the browser starts
// on the first touch or click; the data folder kept in IndexedDB. The browser drives the frames
// (emscripten_set_main_loop), so this returns at once and the page lives on.
int runWeb(const Options& options, const Paths& paths);
