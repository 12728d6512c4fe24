#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "tournament/Types.h"

namespace vx {
class AudioSource;
class GameObject;
class Label;
class Sprite;
}  // namespace vx

// The tournament manager: one instance for the whole run of the app, kept across every scene
// change, owning all tournament state. It walks the screens of the menu scene (title, team choice,
// group table, the knockout rounds), launches each of the player's duels by loading "Game" and
// takes the duel's result back when "Menu" is loaded again. The duel scene reads and writes the
// state, the current match, the language and the sound switch.
class MainManager : public vx::Component {
public:
    enum class GameState : std::int32_t {
        Menu = 0,
        ChooseTeam = 1,
        Groups = 2,
        Round16 = 3,
        Quarter = 4,
        Semi = 5,
        Final = 6,
        End = 7,  // no transition leads here
    };
    static const char* stateName(GameState state);  // "Menu", "ChooseTeam", ...
    static constexpr const char* kHighScoreKey = "HIGHSCORE";  // the stored best score, read by the shell too
    // The two scenes the tournament moves between: its screens, and the duel of each of its matches.
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kGameScene = "Game";

    // The single manager: the remembered one, else a MainManager found in the loaded scenes,
    // else a new scene object "Main Manager" that survives scene loads.
    static MainManager& Instance();

    // News of the tournament for outside observers (the trace); nothing in the game listens.
    static vx::Event<const std::vector<Types::Group>&> EventDraw;  // after the draw, groups in slot order
    // A recorded result: the stage it was played in, the match, whether it is the player's match.
    static vx::Event<GameState, const Types::Match&, bool> EventMatchScore;
    static vx::Event<int, const Types::Group&> EventSortGroup;                 // group index and its new table order
    static vx::Event<GameState, const std::vector<Types::Match>&> EventRound;  // a knockout round was built
    // The end popup shows: the player's team, won, the final score, the stored best score.
    static vx::Event<const Types::Team*, bool, std::int64_t, std::int64_t> EventGameOver;

    // The tournament's records: the state the duel reads, the score, the teams, tables and matches
    // the group and knockout steps work on.
    GameState m_GameState = GameState::Menu;
    int iMatchIndex = 0;                              // 0, 2 or 4: first match of the current matchday within a group
    std::int64_t iScore = 0;                          // tournament score; may run negative, clamped at the end
    std::string strSelectedTeam;                      // name of the chosen team: how the player's team is recognised
    std::vector<std::unique_ptr<Types::Team>> Teams;  // owns the 24 records of this tournament
    std::vector<Types::Group> Groups;                 // by group index, 0 = "A"
    std::vector<Types::Match> Matches;                // group fixtures, then the current knockout round
    Types::Team* m_MyTeam = nullptr;                  // the player's team
    // The player's current match, or null. Points into Matches, so goals the duel writes through it
    // show in the tables; while a duel runs team1 is the player's team.
    Types::Match* m_MyMatch = nullptr;

    // Texts and switches.
    std::string strLang;   // device language name: "English", "Turkish", "Japanese"...
    std::string strShare;  // localized share message with "[POINT]" and "[LINK]"
    std::string strScore, strBestScore, strGroup, strRound16, strQuarter, strSemi, strFinal, strWin, strLost, strResult,
        strResults, strLastResult, strNextMatches;
    bool bSound = true;  // menu effects and every duel sound
    bool bMusic = true;  // menu music

    // Handed over by MenuScript; the click plays on every PlayNext, the end clip is kept unplayed.
    vx::AudioClipPtr m_ClickSound, m_EndSound;
    vx::AudioSource* m_MusicSource = nullptr;  // on "MusicSource"
    vx::AudioSource* m_SoundSource = nullptr;  // on "MenuScript"

    // The menu scene's objects, resolved by InitGUI() on every start of the menu scene.
    vx::GameObject *m_Menu = nullptr, *m_Teams = nullptr, *m_Groups = nullptr, *m_Round16 = nullptr,
                   *m_Quarter = nullptr, *m_Semi = nullptr, *m_Final = nullptr, *m_Match = nullptr;
    vx::GameObject *m_Title = nullptr, *btnStart = nullptr, *m_Settings = nullptr, *btnSettings = nullptr;
    vx::GameObject* m_Endpopup = nullptr;
    vx::Label *lblEndScore = nullptr, *lblEndResult = nullptr, *lblBestScore = nullptr;
    vx::GameObject* m_BestscoreObject = nullptr;
    vx::GameObject* m_EndEffectObject = nullptr;  // "fx_effect", the victory effect

    // The group screen.
    vx::Label* lblGroup = nullptr;
    vx::Label *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblTeam3 = nullptr, *lblTeam4 = nullptr;
    vx::Sprite *sFlag1 = nullptr, *sFlag2 = nullptr, *sFlag3 = nullptr, *sFlag4 = nullptr;
    vx::Label *lblPoint1 = nullptr, *lblPoint2 = nullptr, *lblPoint3 = nullptr, *lblPoint4 = nullptr;
    vx::Label *lblWin1 = nullptr, *lblWin2 = nullptr, *lblWin3 = nullptr, *lblWin4 = nullptr;
    vx::Label *lblDraw1 = nullptr, *lblDraw2 = nullptr, *lblDraw3 = nullptr, *lblDraw4 = nullptr;
    vx::Label *lblLose1 = nullptr, *lblLose2 = nullptr, *lblLose3 = nullptr, *lblLose4 = nullptr;
    vx::Label *lblAdv1 = nullptr, *lblAdv2 = nullptr, *lblAdv3 = nullptr, *lblAdv4 = nullptr;
    vx::Label *lblPoint = nullptr, *lblWin = nullptr, *lblDraw = nullptr, *lblLose = nullptr, *lblAdv = nullptr;
    vx::Label* lblNext = nullptr;
    vx::Sprite *sMatch1_Flag1 = nullptr, *sMatch1_Flag2 = nullptr, *sMatch2_Flag1 = nullptr, *sMatch2_Flag2 = nullptr;
    vx::Label *lblMatch1 = nullptr, *lblMatch2 = nullptr;

    // A name of 10 or more characters cut to its first 9 followed by "."; shorter ones unchanged.
    static std::string LimitString(const std::string& value);
    // The same appended to out, taking no memory beyond out's own.
    static void AppendLimited(std::string& out, std::string_view value);

    // Engine hook: the manager's start, once, in the scene where it was created.
    void start() override;

    // Screens and flow.
    void InitGUI();
    void Init();
    void SetView();
    void PlayNext();
    // The menu's click on the effect source, which the sound switch silences.
    void PlayClickSound();
    void LoadGame();
    void GameOver(bool win);
    void ShowGameOver();
    void HideLater();
    // The score the share message carries: the final score of the tournament played last, or the
    // best score while none has ended since the app started (Init() has set iScore to 0 by the time
    // the title shows the share button).
    std::int64_t ShareScore() const;

    // Group stage.
    void SetGroups();
    void SetMatches();
    void SetMatchScore(Types::Match& match);
    void PlayOtherTeams();
    void PlayOtherTeams2();
    void SortGroup(Types::Group& group);
    void ShowGroups();

    // Knockout stage.
    std::array<Types::Team*, 4> SortThird() const;
    void SetRound16();
    void SetQuarter();
    void SetSemi();
    void SetFinal();
    void ShowRound16();
    void ShowQuarter();
    void ShowSemi();
    void ShowFinal();
    void ShowMatch();

    // Texts and sound switches.
    void DoLocalization();
    void CheckSound();

    // Drops the pointers into a menu scene that is being unloaded, and the end popup's pending steps.
    void forgetScene();

    // The flow's own state, as the rest of the game may see it.
    bool showsResultsNext() const { return bShowResults; }
    bool isMatchDue() const { return bPlayMatch; }
    bool reachedPlayoff() const { return bPlayoff; }
    bool isOver() const { return bEndGame; }
    std::int64_t highScore() const { return iHighScore; }
    const std::array<std::string, 24>& teamFlags() const { return TeamFlags; }
    // The player picks a team by its index in Teams (table order until the draw); false and no
    // change for an index with no team.
    bool chooseTeam(int index);
    // A duel of its own, as "--scene Game" sets it up: one match between two teams of Teams (the
    // player's first) at a stage, and no draw behind it.
    void setUpSingleMatch(int team1, int team2, GameState stage);

private:
    // The state machine's run-time state.
    bool bShowResults = true;               // the next step of the current state records and shows results
    bool bPlayMatch = false;                // the next press of the play button starts the player's match
    bool bPlayoff = false;                  // the player's team reached the round of 16
    bool bEndGame = false;                  // the tournament is lost and over; the state machine stops
    std::int64_t iHighScore = 0;            // best score, read from kHighScoreKey by Init()
    int iSelectedTeam = 0;                  // index of the chosen team in Teams at choice time
    std::array<std::string, 24> TeamFlags;  // flag sprite names of the choose-team buttons, table order

    std::vector<std::unique_ptr<Types::Team>> _previousTeams;  // the last tournament's, until the next draw
    vx::GameObject* _btnHome = nullptr;                         // the group screen's "btn_home"
    std::int64_t _lastFinalScore = -1;                          // the last end popup's score; -1 before any

    // "HIGHSCORE", with a value below 0 treated as damaged and read as 0.
    static std::int64_t storedBestScore();

    bool isMine(const Types::Team* team) const { return team && team->name == strSelectedTeam; }
    // The state has the tournament behind it that its next step needs (a draw, and the matches of
    // the round being played or built from).
    bool canGoOn() const;
    void createTeams();
    void readTeamFlags();
    // One press in a knockout round: build and show it, or record and show its results.
    void knockoutStep();
    // The results step of the round of 16, quarter-final and semi-final.
    void roundResults(GameState next, void (MainManager::*show)());
    void finalResults();
    // Builds the round after the current one from the winners of Matches.
    void nextRound(GameState stage);
    void showRound(const std::string& caption, int count);
    std::string matchLine(const Types::Match& match) const;
};
