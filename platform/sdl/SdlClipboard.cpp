/*
 * Hands the text to SDL's clipboard and turns its zero-for-success answer into a bool, logging
 * SDL's message on failure.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace vx {

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::warning(std::string("The clipboard refused the text: ") + SDL_GetError());
    return false;
}

}  // namespace vx
