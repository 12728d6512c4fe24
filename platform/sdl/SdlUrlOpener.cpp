#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace vx {

// SDL answers 0 even when no launcher could be started, so true means "handed over".
bool SdlUrlOpener::openWebAddress(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace vx
