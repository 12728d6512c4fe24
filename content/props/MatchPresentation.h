#pragma once

class SimpleSoundLogic;
class SlowMotion;
class SoundManager;

namespace content {

// The match's sound and slow motion: a "Sound Manager" object (the manager, which starts the crowd
// and the first whistle, and the logic that plays the shot's sounds) and a "Slow Motion" object at
// the goal centre.
struct MatchPresentationParts {
    SoundManager* soundManager = nullptr;
    SimpleSoundLogic* soundLogic = nullptr;
    SlowMotion* slowMotion = nullptr;
};

MatchPresentationParts buildMatchPresentation();

}  // namespace content
