/*
 * Links two sliders to the keeper's lead factor and level. The factor travels one way, from slider
 * to keeper. The level travels both ways: the slider sets it, and the level event moves slider and
 * readout when it changes elsewhere.
 */
#include "tuning/GKDebug.h"

#include <string>

#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperLevel.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Peer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

void GKDebug::start() { startRoutine(subscribeAfterFirstFrame()); }

vx::Routine GKDebug::subscribeAfterFirstFrame() {
    // Level changes raised before the first frame ends do not reach this panel.
    co_await vx::endOfFrame();
    GoalKeeperLevel::EventChangeLevel.add(this, &GKDebug::OnChangeGKLevel);
}

void GKDebug::onDestroy() { GoalKeeperLevel::EventChangeLevel.remove(this, &GKDebug::OnChangeGKLevel); }

void GKDebug::onValueChange_PredictFactor(float val) {
    // The cast cuts the fraction off: val 0.5 gives 10.5 and so 10, and 20 is reached only at the
    // far end.
    const int factor = static_cast<int>(vx::lerp(1.0f, 20.0f, val));
    vx::peer<GoalKeeper>().setPredictFactor(static_cast<float>(factor));
    _labelPredictFactor->setText(std::to_string(factor));
}

void GKDebug::onValueChanged_LevelGK(float val) {
    GoalKeeperLevel* levels = GoalKeeperLevel::share;
    if (!levels) return;
    // The slider's range is spread over the levels from 0 to the highest, rounding down: with a
    // highest level of 4, val 0.6 gives 2.4 and so level 2.
    const int level = static_cast<int>(vx::lerp(0.0f, static_cast<float>(levels->getMaxLevel()), val));
    vx::Log::info("onValueChanged_LevelGK: " + std::to_string(level));
    levels->setLevel(level);
    _labelLevelGK->setText(std::to_string(level));
}

void GKDebug::OnChangeGKLevel(LevelGK /*levelGK*/, int level) {
    // A slider already at that value raises no change; another value sets the same level once more.
    _sliderLevelGK->setValue(static_cast<float>(level) / static_cast<float>(vx::peer<GoalKeeperLevel>().getMaxLevel()));
    _labelLevelGK->setText(std::to_string(level));
}
