#pragma once

#include "opponents/LevelGK.h"
#include "platform/core/Component.h"

namespace vx {
class Label;
class Slider;
}  // namespace vx

// Keeper panel: the dive's lead factor and the difficulty level, each a slider with its readout.
class GKDebug : public vx::Component {
public:
    // Designer values.
    vx::Label* _labelPredictFactor = nullptr;
    vx::Slider* _sliderPredictFactor = nullptr;
    vx::Label* _labelLevelGK = nullptr;
    vx::Slider* _sliderLevelGK = nullptr;

    void start() override;
    void onDestroy() override;

    // Slider callbacks, val in 0..1.
    void onValueChange_PredictFactor(float val);
    void onValueChanged_LevelGK(float val);
    // The level changed elsewhere: the slider and readout follow.
    void OnChangeGKLevel(LevelGK levelGK, int level);

private:
    vx::Routine subscribeAfterFirstFrame();
};
