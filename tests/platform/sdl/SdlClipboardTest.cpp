#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlClipboard.h"

// The message really lands on the desktop's clipboard (here the offscreen video driver's), text
// beyond ASCII included.
TEST(SdlClipboard, PutsTheTextWhereOtherProgramsPasteFrom) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const std::string message = "VALDORIX oyununda 1250 puan aldım! https://store.test/valdorix";
    vx::SdlClipboard clipboard;
    EXPECT_TRUE(clipboard.setText(message));
    char* pasted = SDL_GetClipboardText();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(std::string(pasted), message);
    SDL_free(pasted);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
