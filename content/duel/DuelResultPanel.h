#pragma once

#include "platform/core/Component.h"

namespace vx {
class Label;
class Sprite;
}  // namespace vx

// The final score on the result popup, with both flags: filled when the duel's result shows.
class DuelResultPanel : public vx::Component {
public:
    vx::Sprite* _flag1 = nullptr;  // the player's team
    vx::Sprite* _flag2 = nullptr;
    vx::Label* _score = nullptr;

    void awake() override;
    void onDestroy() override;

    void showScore(int me, int ai);
};
