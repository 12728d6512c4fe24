#pragma once

#include <string>

// Tells one build of the running program from another, for caches that must not outlive the code
// that filled them: the GNU build ID the linker wrote (a hash of the linked program), else the
// size and time of the executable file. Empty when neither can be read.
std::string programBuild();
