#pragma once

#include <string_view>

#include "platform/render/Image.h"

namespace vx::art {

// The menu's artwork. Pictures with lettering take a language named as the device reports it
// ("Turkish"); the words are the game's texts in it, English where it has none. Sizes are in
// pixels; 1 pixel = 1 reference pixel of the 1280 x 720 screens.

Image makeTitleArt(std::string_view language);       // the game's name and a ribbon, 860 x 360
Image makeStartButton(std::string_view language);    // a green push button, 400 x 124
Image makeLoadingBanner(std::string_view language);  // "loading" on a dark pill, 560 x 96
Image makeSettingsPanel(std::string_view language);  // the settings panel with its two rows, 620 x 440

// The slide switch: its knob, lettered in a language, and its track.
Image makeSwitchKnob(bool on, std::string_view language);  // 56 x 56
Image makeSwitchTrack(bool on);                          // 108 x 56

enum class Icon { Play, Home, Restart, Settings, Close, Score, Share, More };
// A round push button with a white icon, in the given colour (0..255 RGB).
Image makeRoundButton(Icon icon, int r, int g, int b, int diameter = 112);

// The stadium behind the screens: a sky to stretch over the screen, a band of stands, the pitch
// and a floodlight.
Image makeSky();         // 64 x 512
Image makeStands();      // 1024 x 200
Image makePitch();       // 1024 x 300
Image makeFloodlight();  // 320 x 320

// A white card to slice (corners of 40 pixels, soft shadow inside its edge) and its blue header.
Image makeCard();        // 128 x 128
Image makeCardHeader();  // 128 x 96, corners of 40 pixels
// The end popup's victory effect: golden rays and a trophy.
Image makeRays();    // 512 x 512
Image makeTrophy();  // 220 x 280

}  // namespace vx::art
