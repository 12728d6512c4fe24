/*
 * Drives the duel as a loop over one kick counter, _count, whose parity says who shoots (even for
 * the player, odd for the computer) and whose half is the turn index. NextTurn prepares a kick
 * through Reset, and the kick then comes from the player's swipe or from a delayed DoShootAI.
 * GoalDetermine's EventFinishShoot brings the outcome to EventShootFinish, which books the goal,
 * raises _count and schedules the next NextTurn. Once the turns are used up, Finalize either adds
 * a sudden-death turn or shows the result. start must have found the scene objects and the manager
 * before the first turn runs.
 */
#include "match/SimpleMatchLogic.h"

#include "match/GoalDetermine.h"
#include "match/RunAfter.h"
#include "match/Shoot.h"
#include "opponents/GoalKeeper.h"
#include "opponents/GoalKeeperHorizontalFly.h"
#include "opponents/GoalKeeperLevel.h"
#include "opponents/ShootAI.h"
#include "opponents/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Peer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "presentation/CameraManager.h"
#include "presentation/SOUND_NAME.h"
#include "presentation/SlowMotion.h"
#include "presentation/SoundManager.h"
#include "presentation/SwitchCamera.h"
#include "tournament/Constants.h"
#include "tournament/GameTexts.h"
#include "tournament/MainManager.h"

namespace {

// A missing object and an object without a Label both give null, so callers need a single test.
vx::Label* labelOf(vx::GameObject* go) { return go ? go->getComponent<vx::Label>() : nullptr; }

void show(vx::GameObject* go, bool shown) {
    if (go) go->setActive(shown);
}

}  // namespace

void SimpleMatchLogic::awake() { share = this; }

// EventFinishShoot is static and outlives this component, so the handler has to be taken off here.
// share is cleared only while it still points at this instance, which keeps a successor that has
// already registered itself.
void SimpleMatchLogic::onDestroy() {
    GoalDetermine::EventFinishShoot.remove(this, &SimpleMatchLogic::EventShootFinish);
    if (share == this) share = nullptr;
}

void SimpleMatchLogic::start() {
    m_MainManager = &MainManager::Instance();
    m_Goal = vx::GameObject::find("Label - Goal");
    m_Missed = vx::GameObject::find("Label - Missed");
    m_Saved = vx::GameObject::find("Label - Saved");
    applyTexts();

    m_Tutorial = vx::GameObject::find("Tutorial");
    show(m_Tutorial, false);
    show(m_Goal, false);
    show(m_Missed, false);
    show(m_Saved, false);

    // Zeroed before ShowScore below, so the first score line reads 0-0 whatever an earlier attempt
    // at this match left behind.
    if (Types::Match* match = m_MainManager->m_MyMatch) {
        match->team1_goal = 0;
        match->team2_goal = 0;
    }

    m_EndPopup = vx::GameObject::find("Endpopup");
    if (m_EndPopup)
        for (vx::Label* label : m_EndPopup->getComponentsInChildren<vx::Label>())
            if (label->gameObject().name() == "Label - Result") lblResult = label;
    show(m_EndPopup, false);

    ShowScore();
    GoalDetermine::EventFinishShoot.add(this, &SimpleMatchLogic::EventShootFinish);
    applyStage();
    // Both teams' kits for the wall, in the order the turns dress it, and a turn's delayed calls and
    // tweens (the camera, the goal icon) find their memory ready.
    if (const Types::Match* match = m_MainManager->m_MyMatch; match && Wall::share)
        for (const Types::Team* defending : {match->team2, match->team1})
            Wall::share->PrepareUniform(Constants::uniforms.at(defending->idx));
    RunAfter::reserve(&gameObject(), kDelayedCallsAtOnce);
    vx::Runtime::current().system<vx::TweenSystem>().reserve(kTweensAtOnce);
    OnClick_RestartGame();
    showTutorial();
}

void SimpleMatchLogic::applyTexts() {
    // In the tournament's language; a language the duel has no words for reads English.
    const std::string& language = m_MainManager->strLang;
    if (vx::Label* goal = labelOf(m_Goal)) goal->setText(GameTexts::get("duel.goal", language));
    if (vx::Label* saved = labelOf(m_Saved)) saved->setText(GameTexts::get("duel.saved", language));
    strWin = GameTexts::get("duel.win", language);
    strLost = GameTexts::get("duel.lost", language);
    strDraw = GameTexts::get("duel.draw", language);
}

// Looks up the row for the manager's current round. For example, Semi sets keeper level 2 with
// bend and aim both at 0.6. A state without a row leaves the two shooter levels and the keeper's
// level as they were.
void SimpleMatchLogic::applyStage() {
    using GameState = MainManager::GameState;
    struct Stage {
        GameState state;
        int keeperLevel;
        float curve;
        float difficulty;
    };
    // The computer's keeper gets quicker and its kicks bend more and aim wider as the rounds go on.
    static constexpr Stage kStages[] = {
        {GameState::Groups, 0, 0.2f, 0.2f}, {GameState::Round16, 1, 0.2f, 0.2f}, {GameState::Quarter, 1, 0.4f, 0.4f},
        {GameState::Semi, 2, 0.6f, 0.6f},   {GameState::Final, 3, 0.6f, 0.6f},
    };
    for (const Stage& s : kStages) {
        if (s.state != m_MainManager->m_GameState) continue;
        _curveLevel = s.curve;
        _difficultyShootLevel = s.difficulty;
        vx::peer<GoalKeeperLevel>().setLevel(s.keeperLevel);
        return;
    }
}

// The stored number counts duels that have shown the overlay: 0, 1 and 2 show it again, 3 stops
// it. It is raised as soon as the overlay appears, so a duel left early counts too.
void SimpleMatchLogic::showTutorial() {
    const int shown = vx::Settings::getInt(kTutorialKey, 0);
    if (shown >= kTutorialDuels) return;
    show(m_Tutorial, true);
    invoke("HideTutorial", kTutorialSeconds, [this] { HideTutorial(); });
    vx::Settings::setInt(kTutorialKey, shown + 1);
}

void SimpleMatchLogic::CountGoalMe(int value) {
    _countGoalMe = value;
    if (textCountGoalMe) textCountGoalMe->setText(std::to_string(value));
}

void SimpleMatchLogic::CountGoalAi(int value) {
    _countGoalAI = value;
    if (textCountGoalAI) textCountGoalAI->setText(std::to_string(value));
}

// Does nothing without a current match. The line is built as team one's name, two spaces, the
// goals joined by a dash, two spaces and team two's name, for example "Spain  2-1  Brazil" when
// AppendLimited leaves both names whole.
void SimpleMatchLogic::ShowScore() {
    const Types::Match* match = m_MainManager ? m_MainManager->m_MyMatch : nullptr;
    if (!match) return;
    if (vx::GameObject* flag = vx::GameObject::find("Match1_Flag1"))
        if (auto* sprite = flag->getComponent<vx::Sprite>()) sprite->setSpriteName(match->team1->flag);
    if (vx::GameObject* flag = vx::GameObject::find("Match1_Flag2"))
        if (auto* sprite = flag->getComponent<vx::Sprite>()) sprite->setSpriteName(match->team2->flag);
    if (vx::Label* line = labelOf(vx::GameObject::find("Label -  Match1"))) {
        // Built in the kept string: a goal's new score takes no new memory.
        _scoreLine.clear();
        MainManager::AppendLimited(_scoreLine, match->team1->name);
        _scoreLine += "  ";
        _scoreLine += std::to_string(match->team1_goal);
        _scoreLine += "-";
        _scoreLine += std::to_string(match->team2_goal);
        _scoreLine += "  ";
        MainManager::AppendLimited(_scoreLine, match->team2->name);
        line->setText(_scoreLine);
    }
}

void SimpleMatchLogic::OnClick_RestartGame() {
    _count = 0;
    CountGoalMe(0);
    CountGoalAi(0);
    show(panelResult, false);
    // A NextTurn or computer kick still waiting from the previous run would otherwise fire in the
    // middle of the new one.
    RunAfter::removeTasks(&gameObject());
    NextTurn();
}

// Turns beyond the marker list are ignored. Sudden death depends on this: with five markers, turn
// index 5 has none to colour.
void SimpleMatchLogic::colourMarker(int turn, int r, int g, int b) {
    if (turn < static_cast<int>(sBalls.size()) && sBalls[turn]) sBalls[turn]->setColor(vx::rgba8(r, g, b));
}

// Prepares the kick numbered _count, or ends the duel when the turns are used up. With maxTurn at
// 5, counts 0 to 9 are kicks (count 7 is the computer's kick in turn index 3, displayed as 4) and
// count 10 goes to Finalize. EventTurnPrepared is raised last, so its listeners find the ball,
// wall, keeper and camera already reset.
void SimpleMatchLogic::NextTurn() {
    vx::Log::info("NextTurn: " + std::to_string(_count));
    const int turn = _count / 2;
    if (_count % 2 == 0) colourMarker(turn, 255, 255, 255);
    if (turn >= maxTurn) {
        Finalize();
        return;
    }
    if (textCountTurn) textCountTurn->setText(std::to_string(turn + 1));
    Reset();
    // On the computer's kick the player takes over the keeper and the shot is put on a timer. On
    // the player's kick the keeper is put under AI control and no timer runs, because the swipe
    // starts the shot.
    if (_count % 2 == 1) {
        vx::peer<GoalKeeperHorizontalFly>().IsAIControl(false);
        vx::peer<SwitchCamera>().IsFront(false);
        RunAfter::runAfter(
            &gameObject(), [this] { DoShootAI(); }, kComputerDelay);
    } else {
        vx::peer<GoalKeeperHorizontalFly>().IsAIControl(true);
        vx::peer<SwitchCamera>().IsFront(true);
    }
    EventTurnPrepared(_count);
}

// Order matters here. The ball is placed first because the wall is set from its position and
// GoalKeeper::reset works out the keeper's spot from it. Only the player's kick draws a random
// spot; the computer's kick reuses it, so both sides of a turn face the same distance and angle.
void SimpleMatchLogic::Reset() {
    Shoot& shoot = vx::peer<Shoot>();
    if (_count % 2 == 1)
        shoot.reset(shoot.BallPositionX(), shoot.BallPositionZ());  // the player's spot of this turn
    else
        shoot.reset();

    Wall& wall = vx::peer<Wall>();
    wall.IsWall(true);
    if (wall.IsWall()) {
        wall.setWall(shoot.transform().position());
        const Types::Match* match = m_MainManager->m_MyMatch;
        if (match) {
            // The wall wears the kit of the side that is not shooting: team1, the player's, on odd
            // counts and team2 on even ones.
            const Types::Team* defending = _count % 2 == 1 ? match->team1 : match->team2;
            wall.SetUniform(Constants::uniforms.at(defending->idx));
        } else {
            wall.SetUniform(_defaultUniform);
        }
    }

    vx::peer<GoalKeeperHorizontalFly>().reset();
    vx::peer<GoalKeeper>().reset();
    vx::peer<GoalDetermine>().reset();
    vx::peer<CameraManager>().reset();

    vx::peer<SlowMotion>().reset();
    vx::Time::setTimeScale(1.0f);
}

void SimpleMatchLogic::DoShootAI() { vx::peer<ShootAI>().shoot(SDirection::Both, _curveLevel, _difficultyShootLevel); }

// Books the kick numbered _count, so everything that depends on parity or turn must come before
// the increment near the end. Sounds follow the player's side: a goal by the computer gets
// Crowd_Out and its miss gets Crowd_Goal. Only the player's kicks recolour the turn marker.
void SimpleMatchLogic::EventShootFinish(bool isGoal, Area /*area*/) {
    const int turn = _count / 2;
    Types::Match* match = m_MainManager->m_MyMatch;
    if (_count % 2 == 0) {
        if (isGoal) {
            colourMarker(turn, 140, 255, 140);
            vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Crowd_Goal);
            ShowGoal();
            CountGoalMe(CountGoalMe() + 1);
            if (match) match->team1_goal += 1;
            ShowScore();
        } else {
            colourMarker(turn, 255, 140, 140);
            vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Crowd_Out);
        }
    } else {
        if (isGoal) {
            vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Crowd_Out);
            CountGoalAi(CountGoalAi() + 1);
            if (match) match->team2_goal += 1;
            ShowScore();
        } else {
            // Any miss of the computer counts as the player's save, touched or not.
            vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::Crowd_Goal);
            ShowSaved();
        }
    }
    // Raised now rather than in NextTurn, so the delayed call already sees the next shooter: after
    // the player's kick 4 it prepares the computer's kick 5, still in turn index 2.
    _count += 1;
    RunAfter::runAfter(
        &gameObject(), [this] { NextTurn(); }, kTurnDelay);
}

void SimpleMatchLogic::ShowGoal() {
    show(m_Goal, true);
    invoke("HideGoal", kCaptionSeconds, [this] { HideGoal(); });
}

void SimpleMatchLogic::HideGoal() { show(m_Goal, false); }

void SimpleMatchLogic::ShowSaved() {
    show(m_Saved, true);
    invoke("HideSaved", kCaptionSeconds, [this] { HideSaved(); });
}

void SimpleMatchLogic::HideSaved() { show(m_Saved, false); }

void SimpleMatchLogic::HideTutorial() { show(m_Tutorial, false); }

void SimpleMatchLogic::HideMissed() { show(m_Missed, false); }

// Outside the group stage a level score extends the duel instead of ending it. At count 10 with
// maxTurn 5, maxTurn becomes 6 and NextTurn plays turn index 5 as kicks 10 and 11, so both sides
// shoot before count 12 brings the next comparison. In the group stage a level score stands as a
// draw.
void SimpleMatchLogic::Finalize() {
    if (m_MainManager->m_GameState != MainManager::GameState::Groups && CountGoalMe() == CountGoalAi()) {
        maxTurn += 1;
        NextTurn();
        return;
    }
    vx::peer<SoundManager>().playSoundSFX(SOUND_NAME::EndMatch);
    show(vx::GameObject::find("Canvas_Control"), false);
    if (lblResult) {
        lblResult->setText(strWin);
        if (CountGoalMe() < CountGoalAi())
            lblResult->setText(strLost);
        else if (CountGoalMe() == CountGoalAi())
            lblResult->setText(strDraw);
    }
    show(m_EndPopup, true);
    // Raised after the popup is shown, so a listener that asks isFinished gets true when the popup
    // exists.
    EventMatchEnd(CountGoalMe(), CountGoalAi());
}

// The popup's own active flag is the only record that the duel has ended, so hiding the popup also
// makes this false again.
bool SimpleMatchLogic::isFinished() const { return m_EndPopup && m_EndPopup->activeSelf(); }
