#pragma once

#include <string>
#include <vector>

#include "match/Area.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class MainManager;

namespace vx {
class GameObject;
class Label;
class Sprite;
}  // namespace vx

// Runs the player's current match as a free-kick duel: the player and the computer shoot in turn
// from the same spot, five turns, then sudden death outside the group stage while the score is
// level. Every goal goes straight into the tournament manager's current match.
class SimpleMatchLogic : public vx::Component {
public:
    static inline SimpleMatchLogic* share = nullptr;

    // A kick has been prepared: the count of kicks taken before it (even: the player's).
    static inline vx::Event<int> EventTurnPrepared;
    // The result popup shows: the player's and the computer's goals.
    static inline vx::Event<int, int> EventMatchEnd;

    static constexpr float kTurnDelay = 2.0f;       // seconds from a decision to the next kick's preparation
    static constexpr float kComputerDelay = 2.0f;   // seconds from preparation to the computer's kick
    static constexpr int kDelayedCallsAtOnce = 2;   // the next turn's call and the computer's kick
    static constexpr int kTweensAtOnce = 8;         // a turn's tweens running or held at once, with room
    static constexpr float kCaptionSeconds = 2.0f;  // a goal or save caption stays this long
    static constexpr float kTutorialSeconds = 3.0f;
    static constexpr int kTutorialDuels = 3;  // the overlay shows in this many duels ever played
    static constexpr const char* kTutorialKey = "Tutorial";  // the stored count of duels that showed it
    static constexpr int kRegularTurns = 5;  // turns of a duel before sudden death; one marker each

    // Designer values.
    int maxTurn = kRegularTurns;             // raised by one for each sudden-death turn
    std::vector<vx::Sprite*> sBalls;         // one turn marker per regular turn, left to right
    vx::Label* textCountGoalMe = nullptr;    // the player's goals
    vx::Label* textCountGoalAI = nullptr;    // the computer's goals
    vx::Label* textCountTurn = nullptr;      // the turn number, from 1
    vx::GameObject* panelResult = nullptr;   // hidden at every restart
    std::string _defaultUniform = "polska";  // the wall's kit when there is no current match

    // Run-time state.
    int _count = 0;                      // kicks taken; even: the player's kick is next or running
    std::string _scoreLine;              // the score line's text, built again at each goal
    float _curveLevel = 0.0f;            // 0..1 of the computer shooter's largest bend
    float _difficultyShootLevel = 0.0f;  // 0..1: how far from the goal centre the computer aims
    vx::GameObject* m_Goal = nullptr;
    vx::GameObject* m_Missed = nullptr;
    vx::GameObject* m_Saved = nullptr;
    vx::GameObject* m_Tutorial = nullptr;
    vx::GameObject* m_EndPopup = nullptr;
    vx::Label* lblResult = nullptr;
    std::string strWin, strLost, strDraw;
    MainManager* m_MainManager = nullptr;

    int CountGoalMe() const { return _countGoalMe; }
    void CountGoalMe(int value);
    int CountGoalAi() const { return _countGoalAI; }
    void CountGoalAi(int value);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnClick_RestartGame();
    void NextTurn();
    void Finalize();
    void Reset();
    void DoShootAI();
    void EventShootFinish(bool isGoal, Area area);

    void ShowScore();
    void ShowGoal();
    void HideGoal();
    void ShowSaved();
    void HideSaved();
    void HideTutorial();
    void ShowMissed() {}  // a miss has no caption
    void HideMissed();

    // The duel is over and its result shows.
    bool isFinished() const;

private:
    void colourMarker(int turn, int r, int g, int b);
    void applyTexts();
    void applyStage();
    void showTutorial();

    int _countGoalMe = 0;
    int _countGoalAI = 0;
};
