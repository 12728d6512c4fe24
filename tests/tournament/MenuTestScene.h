#pragma once

#include <string>

// A bare menu scene for the tournament tests: every screen, widget and button the manager looks up,
// with the components bound as the real scene binds them, and no art.
namespace menutest {

// Registers "Menu" (this scene) and "Game" (a stand-in for the duel: only its end popup's "btn_next").
void registerScenes();
// Clicks the shown button of that name; fails the test when there is none.
void click(const std::string& name);
bool shown(const std::string& name);
// The text of the shown label, or the sprite name of the shown sprite, of that name.
std::string text(const std::string& label);
std::string sprite(const std::string& name);

}  // namespace menutest
