/*
 * Runs a tournament from the title menu through the draw, three group rounds and four knockout
 * rounds to the end popup. Each press of the play button calls PlayNext(), which takes one step
 * chosen by m_GameState, bPlayMatch and bShowResults: start the duel, record results, or show the
 * next fixtures. Matches holds the fixtures of the current stage and is replaced when a new one is
 * built; m_MyMatch points into it, so it is cleared at each replacement and set again when the
 * round is shown. Scoring relies on the player being team1 of that match, which ShowMatch()
 * arranges before the duel.
 */
#include "tournament/MainManager.h"

#include <string>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tournament/Constants.h"
#include "tournament/GameTexts.h"
#include "tournament/ToggleButton.h"

using Types::Group;
using Types::Match;
using Types::Team;

// Raised by SetGroups() once the teams are placed but before the new fixtures are built.
vx::Event<const std::vector<Group>&> MainManager::EventDraw;
// Raised after the result has been added to both teams' totals; the flag tells whether it is the
// player's own match.
vx::Event<MainManager::GameState, const Match&, bool> MainManager::EventMatchScore;
vx::Event<int, const Group&> MainManager::EventSortGroup;
// Raised when a round's matches are in place but m_MyMatch is still null, since the show step sets
// it later.
vx::Event<MainManager::GameState, const std::vector<Match>&> MainManager::EventRound;
vx::Event<const Team*, bool, std::int64_t, std::int64_t> MainManager::EventGameOver;

namespace {

const vx::Vec4 kNormalColor = vx::rgba8(75, 75, 75, 255);
const vx::Vec4 kMineColor = vx::rgba8(55, 110, 181, 255);

vx::GameObject* find(const std::string& name) { return vx::GameObject::find(name); }

// Null covers both a missing object and an object without the component, so callers need one
// check, which the set helpers below make for them.
template <class T>
T* findOn(const std::string& name) {
    vx::GameObject* go = vx::GameObject::find(name);
    return go ? go->getComponent<T>() : nullptr;
}

// Screens and widgets that a scene leaves out are skipped.
void setActive(vx::GameObject* go, bool shown) {
    if (go) go->setActive(shown);
}
void setText(vx::Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}
void setColor(vx::Label* label, const vx::Vec4& color) {
    if (label) label->setColor(color);
}
void setSprite(vx::Sprite* sprite, std::string name) {
    if (sprite) sprite->setSpriteName(std::move(name));
}

// A goal count as the match rows show it: a single blank while unplayed.
std::string goals(int g) { return g < 0 ? std::string(" ") : std::to_string(g); }

// A level score goes to team2, so a simulated 2-2 sends team2 on without a shoot-out.
Team* winner(const Match& m) { return m.team1_goal > m.team2_goal ? m.team1 : m.team2; }

// A knockout row's flags: once the match is played the side that went out is faded, so a level
// simulated score still shows who goes on.
constexpr float kOutFlagAlpha = 0.3f;
void setKnockoutFlags(vx::Sprite* flag1, vx::Sprite* flag2, const Match& m) {
    // A goal count below 0 means not played yet. Without this test winner() would name team2 for a
    // match still to come, and team1's flag would be faded too early.
    const bool played = m.team1_goal >= 0 && m.team2_goal >= 0;
    const Team* through = played ? winner(m) : nullptr;
    for (auto [flag, team] : {std::pair{flag1, m.team1}, std::pair{flag2, m.team2}}) {
        if (!flag) continue;
        setSprite(flag, team->flag);
        flag->setColor({1.0f, 1.0f, 1.0f, played && team != through ? kOutFlagAlpha : 1.0f});
    }
}

}  // namespace

MainManager& MainManager::Instance() { return vx::Runtime::current().instance<MainManager>("Main Manager"); }

const char* MainManager::stateName(GameState state) {
    switch (state) {
        case GameState::Menu:
            return "Menu";
        case GameState::ChooseTeam:
            return "ChooseTeam";
        case GameState::Groups:
            return "Groups";
        case GameState::Round16:
            return "Round16";
        case GameState::Quarter:
            return "Quarter";
        case GameState::Semi:
            return "Semi";
        case GameState::Final:
            return "Final";
        case GameState::End:
            return "End";
    }
    // Reached just for a value outside the enum; the switch has no default, so a compiler can warn
    // when a new state lacks its name.
    return "End";
}

std::string MainManager::LimitString(const std::string& value) {
    std::string out;
    AppendLimited(out, value);
    return out;
}

// Appends a name of up to nine characters whole, and cuts a longer one to nine characters and a
// dot: "Avusturya" stays as it is, "N. Ireland" with ten becomes "N. Irelan." and "Czech Republic"
// becomes "Czech Rep.".
void MainManager::AppendLimited(std::string& out, std::string_view value) {
    // Characters are counted as UTF-8 code points, so a cut never splits a letter.
    constexpr int kKept = 9;
    int characters = 0;
    std::size_t cut = value.size();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;  // continuation byte
        // Byte position where the tenth character starts, so everything before it is the nine kept
        // characters, however many bytes they take.
        if (characters == kKept) cut = i;
        ++characters;
    }
    if (characters < kKept + 1) {
        out += value;
        return;
    }
    out += value.substr(0, cut);
    out += '.';
}

// The order matters: InitGUI() sets the language and finds the widgets, readTeamFlags() needs the
// flag buttons still shown, and Init() builds the teams from both and then hides every screen but
// the menu.
void MainManager::start() {
    vx::Log::info("MainManager Start");
    InitGUI();
    readTeamFlags();
    Init();
}

void MainManager::readTeamFlags() {
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        // Scene names count from 1 and the table from 0, so "Team4" fills TeamFlags[3]. The
        // sprites must match the order of the Constants tables; a missing one leaves an empty flag
        // name.
        vx::Sprite* flag = findOn<vx::Sprite>("Team" + std::to_string(i + 1));
        TeamFlags[i] = flag ? flag->spriteName() : std::string();
    }
}

// ---- Screens and flow -------------------------------------------------------------------------

void MainManager::InitGUI() {
    // Lookups find only shown objects: the knockout screens are hidden while the group screen's
    // widgets are resolved, because they carry widgets of the same names.
    m_MusicSource = findOn<vx::AudioSource>("MusicSource");
    m_SoundSource = findOn<vx::AudioSource>("MenuScript");
    // Needs both audio sources, because it sets their volume from the stored switches.
    CheckSound();
    for (const char* name : {"toggle_on", "toggle_on2"})
        if (auto* toggle = findOn<ToggleButton>(name)) toggle->UpdateButton();

    m_Menu = find("Menu");
    m_Teams = find("Teams");
    m_Round16 = find("Round16");
    m_Quarter = find("Quarter");
    m_Semi = find("Semi");
    m_Final = find("Final");
    m_Match = find("Match");
    for (vx::GameObject* round : {m_Round16, m_Quarter, m_Semi, m_Final}) setActive(round, false);

    // Hidden only at the end of this method: the labels inside it are looked up next, and a lookup
    // misses hidden objects.
    m_Endpopup = find("Endpopup");
    lblEndScore = findOn<vx::Label>("Label - End Score");
    setText(lblEndScore, "0");
    m_BestscoreObject = find("Label - Best Score");
    // Taken from the object rather than by name, and kept, because the object is hidden on the
    // next line and shown again by GameOver().
    lblBestScore = m_BestscoreObject ? m_BestscoreObject->getComponent<vx::Label>() : nullptr;
    setActive(m_BestscoreObject, false);
    lblEndResult = findOn<vx::Label>("Label - End Result");
    m_EndEffectObject = find("fx_effect");
    setActive(m_EndEffectObject, false);

    m_Groups = find("Groups");
    lblGroup = findOn<vx::Label>("Label - Group");
    lblTeam1 = findOn<vx::Label>("Label - Team1");
    lblTeam2 = findOn<vx::Label>("Label - Team2");
    lblTeam3 = findOn<vx::Label>("Label - Team3");
    lblTeam4 = findOn<vx::Label>("Label - Team4");
    sFlag1 = findOn<vx::Sprite>("Flag1");
    sFlag2 = findOn<vx::Sprite>("Flag2");
    sFlag3 = findOn<vx::Sprite>("Flag3");
    sFlag4 = findOn<vx::Sprite>("Flag4");
    lblPoint1 = findOn<vx::Label>("Label - Point1");
    lblPoint2 = findOn<vx::Label>("Label - Point2");
    lblPoint3 = findOn<vx::Label>("Label - Point3");
    lblPoint4 = findOn<vx::Label>("Label - Point4");
    lblWin1 = findOn<vx::Label>("Label - Win1");
    lblWin2 = findOn<vx::Label>("Label - Win2");
    lblWin3 = findOn<vx::Label>("Label - Win3");
    lblWin4 = findOn<vx::Label>("Label - Win4");
    lblDraw1 = findOn<vx::Label>("Label - Draw1");
    lblDraw2 = findOn<vx::Label>("Label - Draw2");
    lblDraw3 = findOn<vx::Label>("Label - Draw3");
    lblDraw4 = findOn<vx::Label>("Label - Draw4");
    lblLose1 = findOn<vx::Label>("Label - Lose1");
    lblLose2 = findOn<vx::Label>("Label - Lose2");
    lblLose3 = findOn<vx::Label>("Label - Lose3");
    lblLose4 = findOn<vx::Label>("Label - Lose4");
    lblAdv1 = findOn<vx::Label>("Label - Adv1");
    lblAdv2 = findOn<vx::Label>("Label - Adv2");
    lblAdv3 = findOn<vx::Label>("Label - Adv3");
    lblAdv4 = findOn<vx::Label>("Label - Adv4");
    lblPoint = findOn<vx::Label>("Label - Point");
    lblWin = findOn<vx::Label>("Label - Win");
    lblDraw = findOn<vx::Label>("Label - Draw");
    lblLose = findOn<vx::Label>("Label - Lose");
    lblAdv = findOn<vx::Label>("Label - Adv");
    lblNext = findOn<vx::Label>("Label - Next");
    sMatch1_Flag1 = findOn<vx::Sprite>("Match1_Flag1");
    sMatch1_Flag2 = findOn<vx::Sprite>("Match1_Flag2");
    // The two spaces before "Match1" are part of the scene's object name; showRound() and
    // ShowMatch() spell it the same way, and with one space the label would not be found.
    lblMatch1 = findOn<vx::Label>("Label -  Match1");
    sMatch2_Flag1 = findOn<vx::Sprite>("Match2_Flag1");
    sMatch2_Flag2 = findOn<vx::Sprite>("Match2_Flag2");
    lblMatch2 = findOn<vx::Label>("Label -  Match2");
    _btnHome = find("btn_home");  // kept: once hidden, a lookup no longer finds it to show it again

    // Shown again only for the rest of the setup; the SetView() call in Init() hides them before
    // play begins.
    for (vx::GameObject* round : {m_Round16, m_Quarter, m_Semi, m_Final}) setActive(round, true);

    m_Title = find("title");
    btnStart = find("btn_start");
    m_Settings = find("Settings");
    btnSettings = find("btn_settings");
    // Runs before the popup and the settings panel are hidden, since it finds the widgets to
    // translate by name.
    DoLocalization();
    setActive(m_Endpopup, false);
    setActive(m_Settings, false);
}

void MainManager::createTeams() {
    // The old tournament's groups, matches and current match stay in place until the next draw
    // replaces them, so the records they point at are kept as long.
    for (auto& team : Teams) _previousTeams.push_back(std::move(team));
    // Moving a unique_ptr leaves the Team at its address, so old Match and Group pointers stay
    // valid; this only drops the emptied pointers.
    Teams.clear();
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        auto team = std::make_unique<Team>();
        team->idx = i;
        // The name is fixed in the language of this moment. The draw later recognises the player's
        // team by it, so both sides of that comparison come from the same string.
        team->name = Constants::teamName(i, strLang);
        team->flag = TeamFlags[i];
        Teams.push_back(std::move(team));
    }
}

// Resets the progress of a tournament and returns to the title menu. Groups, Matches and m_MyMatch
// are left alone until the next draw, and _lastFinalScore stays too, so the last result can still
// be shared.
void MainManager::Init() {
    iMatchIndex = 0;
    iScore = 0;
    bShowResults = true;
    bPlayMatch = false;
    bPlayoff = false;
    bEndGame = false;
    // Read once per tournament: GameOver() compares the final score with this value, not with one
    // stored in the meantime.
    iHighScore = storedBestScore();
    vx::Log::info("Highscore: " + std::to_string(iHighScore));
    // The group screen may still show the last tournament's caption and lack its home button,
    // which the first results hid; the new draw's table starts as the first one did.
    setText(lblNext, strNextMatches);
    setActive(_btnHome, true);
    createTeams();
    m_GameState = GameState::Menu;
    SetView();
}

void MainManager::SetView() {
    vx::Log::info(std::string("SetView: ") + stateName(m_GameState) + " " + vx::Log::trueFalse(bPlayMatch));
    // The menu is left untouched while it is the current state; the other screens are all hidden
    // first, so at most one is shown afterwards.
    if (m_GameState != GameState::Menu) setActive(m_Menu, false);
    for (vx::GameObject* screen : {m_Teams, m_Groups, m_Round16, m_Quarter, m_Semi, m_Final, m_Match})
        setActive(screen, false);
    if (bPlayMatch) return;  // the pre-match screen comes with ShowMatch()
    switch (m_GameState) {
        case GameState::Menu:
            setActive(m_Menu, true);
            break;
        case GameState::ChooseTeam:
            setActive(m_Teams, true);
            break;
        case GameState::Groups:
            setActive(m_Groups, true);
            break;
        case GameState::Round16:
            setActive(m_Round16, true);
            break;
        case GameState::Quarter:
            setActive(m_Quarter, true);
            break;
        case GameState::Semi:
            setActive(m_Semi, true);
            break;
        case GameState::Final:
            setActive(m_Final, true);
            break;
        case GameState::End:
            break;
    }
}

// A group round takes two presses after the duel's result: one shows the results, the next shows
// the new fixtures and sets bPlayMatch, and the press after that starts the duel. The knockout
// rounds follow the same rhythm.
void MainManager::PlayNext() {
    vx::Log::info("PlayNext: " + std::to_string(iMatchIndex));
    PlayClickSound();
    // Set when the player has been knocked out and the popup is on its way; presses do nothing
    // until Init() clears it.
    if (bEndGame) return;
    if (!canGoOn()) {
        // A duel started on its own (--scene Game) has no draw behind it: its result leads to the
        // title and a new tournament, not into rounds that cannot be built.
        vx::Log::info(std::string("PlayNext: no tournament to go on with in state ") + stateName(m_GameState) +
                      " (" + std::to_string(Groups.size()) + " groups, " + std::to_string(Matches.size()) +
                      " matches); back to the title");
        Init();
        return;
    }
    if (bPlayMatch) {
        // Must come before the flag is cleared: with bPlayMatch still true SetView() hides the
        // fixtures and stops. Cleared first, it would show the round's screen again behind the
        // match screen.
        SetView();
        bPlayMatch = false;
        ShowMatch();
        return;
    }
    switch (m_GameState) {
        case GameState::Menu:
            m_GameState = GameState::ChooseTeam;
            SetView();
            break;
        case GameState::ChooseTeam:
            m_GameState = GameState::Groups;
            SetView();
            SetGroups();
            // The first pair of fixtures is on screen now, so the next press starts the player's
            // duel instead of asking for results.
            bPlayMatch = true;
            break;
        case GameState::Groups:
            setActive(find("btn_home"), false);
            if (bShowResults) {
                setText(lblNext, strLastResult);
                // The player's result is counted before PlayOtherTeams(), which skips this match
                // but sorts the group tables at its end; counted later, it would be missing from
                // the table.
                if (m_MyMatch) SetMatchScore(*m_MyMatch);
                PlayOtherTeams();
                bShowResults = false;
                // Index 4 marks the last pair of a group's six matches, 4 and 5. The state moves
                // on while the final group table is still displayed, and with bShowResults false
                // the next press builds the round of 16.
                if (iMatchIndex == 4) {
                    vx::Log::info("END OF GROUP MATCHES");
                    m_GameState = GameState::Round16;
                }
                ShowGroups();
            } else {
                setText(lblNext, strNextMatches);
                bShowResults = true;
                bPlayMatch = true;
                // Steps to the next pair of each group's fixtures: 0, then 2, then 4. ShowGroups()
                // reads the index to pick the rows and the player's new match, so it has to
                // follow.
                iMatchIndex += 2;
                ShowGroups();
            }
            break;
        case GameState::Round16:
        case GameState::Quarter:
        case GameState::Semi:
        case GameState::Final:
            knockoutStep();
            break;
        case GameState::End:
            break;
    }
}

namespace {

// The knockout rounds in order: how each is built and shown, and the round its winners go on to.
using State = MainManager::GameState;
// Steps are stored as member function pointers so that knockoutStep() can run every round with the
// same code.
struct KnockoutRound {
    State state;
    void (MainManager::*build)();
    void (MainManager::*show)();
    State next;  // End after the final: its winner has won the tournament
};

// Each build step works from the matches of the round before: SetQuarter() pairs the eight matches
// of the round of 16. A row's next state must therefore be the state of the row below it.
constexpr KnockoutRound kKnockoutRounds[] = {
    {State::Round16, &MainManager::SetRound16, &MainManager::ShowRound16, State::Quarter},
    {State::Quarter, &MainManager::SetQuarter, &MainManager::ShowQuarter, State::Semi},
    {State::Semi, &MainManager::SetSemi, &MainManager::ShowSemi, State::Final},
    {State::Final, &MainManager::SetFinal, &MainManager::ShowFinal, State::End},
};

}  // namespace

void MainManager::knockoutStep() {
    const KnockoutRound* round = nullptr;
    for (const KnockoutRound& r : kKnockoutRounds)
        if (r.state == m_GameState) round = &r;
    if (!round) return;
    // False means the previous stage's results have been seen, so this press builds and shows the
    // new round; true means the duel has been played and its result is due.
    if (!bShowResults) {
        (this->*round->build)();
        // Asked in the first round only, because this is where a team can drop out without losing
        // a knockout match: it finished its group too low. Later exits are handled by the result
        // steps.
        if (m_GameState == GameState::Round16 && !bPlayoff) {
            vx::Log::info("GameOver!");
            GameOver(false);
            return;
        }
        // The screen has to be shown before the show step, which finds its rows by name and would
        // miss hidden ones.
        SetView();
        bShowResults = true;
        bPlayMatch = true;
        (this->*round->show)();
    } else if (round->next == GameState::End) {
        finalResults();
    } else {
        roundResults(round->next, round->show);
    }
}

void MainManager::finalResults() {
    setText(findOn<vx::Label>("Label - Group"), strResult);
    if (!m_MyMatch) return;
    SetMatchScore(*m_MyMatch);
    // ShowMatch() has put the player in team1, so this compares the player's goals with the
    // opponent's. A level final counts as won here.
    if (m_MyMatch->team1_goal >= m_MyMatch->team2_goal) {
        GameOver(true);
        return;
    }
    // After a defeat the row is drawn again with its score and stays for a second. bEndGame is set
    // before that wait so that a press during it cannot start another step.
    ShowFinal();
    bEndGame = true;
    invoke("ShowGameOver", 1.0f, [this] { ShowGameOver(); });
}

// The index counts in table order, so this must be called before the draw shuffles Teams. The name
// is stored as well because after the shuffle the index no longer leads to the chosen team. An
// index out of range changes nothing.
bool MainManager::chooseTeam(int index) {
    if (index < 0 || index >= static_cast<int>(Teams.size())) return false;
    iSelectedTeam = index;
    strSelectedTeam = Teams[iSelectedTeam]->name;
    return true;
}

// Prepares one match without a tournament around it, with the first team as the player's. No
// groups are made here, and without them canGoOn() sends the next PlayNext() back to the title.
// Both indexes must be valid places in Teams; they are not checked.
void MainManager::setUpSingleMatch(int team1, int team2, GameState stage) {
    Matches.assign(1, Match(0, Teams[team1].get(), Teams[team2].get()));
    m_MyMatch = &Matches.front();
    m_MyTeam = m_MyMatch->team1;
    strSelectedTeam = m_MyTeam->name;
    m_GameState = stage;
}

// Tells whether the data the next step reads is in place, so that PlayNext() can return to the
// title instead of indexing into missing groups or following null teams.
bool MainManager::canGoOn() const {
    if (m_GameState == GameState::Menu || m_GameState == GameState::ChooseTeam || m_GameState == GameState::End)
        return true;
    // From the draw on: six groups, the player's team among them, and the matches the next step
    // starts from, which are the group fixtures until the round of 16 is built.
    if (Groups.size() != 6 || !m_MyTeam) return false;
    for (const Group& g : Groups)
        if (!g.team1 || !g.team2 || !g.team3 || !g.team4) return false;
    // bShowResults tells which side of the build we are on. In the quarter-final state, false
    // means the eight matches of the round of 16 are still there to be paired, and true means the
    // four quarter-finals have replaced them.
    std::size_t wanted = Constants::MATCH_COUNT;
    switch (m_GameState) {
        case GameState::Round16:
            wanted = bShowResults ? 8 : Constants::MATCH_COUNT;
            break;
        case GameState::Quarter:
            wanted = bShowResults ? 4 : 8;
            break;
        case GameState::Semi:
            wanted = bShowResults ? 2 : 4;
            break;
        case GameState::Final:
            wanted = bShowResults ? 1 : 2;
            break;
        default:
            break;
    }
    if (Matches.size() != wanted) return false;
    // A duel can start only when a display step has found the player's match.
    return !bPlayMatch || m_MyMatch;
}

// Records a knockout round other than the final. The show function is that of the round just
// played, so its rows are drawn again with scores, whether the player goes on or not.
void MainManager::roundResults(GameState next, void (MainManager::*show)()) {
    setText(findOn<vx::Label>("Label - Group"), strResults);
    if (!m_MyMatch) return;
    SetMatchScore(*m_MyMatch);
    PlayOtherTeams2();
    // The player is team1 here, so fewer goals for team1 means the player is out.
    if (m_MyMatch->team1_goal < m_MyMatch->team2_goal) {
        (this->*show)();
        bEndGame = true;
        // The round's results stay on screen for a second before the end popup.
        invoke("ShowGameOver", 1.0f, [this] { ShowGameOver(); });
        return;
    }
    bShowResults = false;
    // Changed after the scoring, because SetMatchScore() reports m_GameState with each result;
    // earlier, this round's results would be announced as the next round's. The old screen stays
    // up, as SetView() is not called until the next press.
    m_GameState = next;
    (this->*show)();
}

void MainManager::PlayClickSound() {
    if (m_SoundSource && m_ClickSound) m_SoundSource->playOneShot(m_ClickSound);
}

// The widget pointers are dropped only if loadSceneAsync() reports success; otherwise the menu
// keeps them and goes on working.
void MainManager::LoadGame() {
    // The menu scene's objects go with it; the next menu scene brings new ones for InitGUI().
    if (vx::Runtime::current().loadSceneAsync(kGameScene)) forgetScene();
}

void MainManager::forgetScene() {
    // The end popup's steps act on the menu's widgets; they must not run after the scene has gone.
    cancelInvoke("ShowGameOver");
    cancelInvoke("HideLater");
    // Every pointer that InitGUI() takes from the scene has to be cleared here, so a new one needs
    // its line too. The set helpers skip null, whereas a stale pointer would reach into a scene
    // that has gone.
    m_MusicSource = nullptr;
    m_SoundSource = nullptr;
    m_Menu = m_Teams = m_Groups = m_Round16 = m_Quarter = m_Semi = m_Final = m_Match = nullptr;
    m_Title = btnStart = m_Settings = btnSettings = m_Endpopup = m_BestscoreObject = m_EndEffectObject = nullptr;
    lblEndScore = lblEndResult = lblBestScore = nullptr;
    lblGroup = lblTeam1 = lblTeam2 = lblTeam3 = lblTeam4 = nullptr;
    sFlag1 = sFlag2 = sFlag3 = sFlag4 = nullptr;
    lblPoint1 = lblPoint2 = lblPoint3 = lblPoint4 = lblWin1 = lblWin2 = lblWin3 = lblWin4 = nullptr;
    lblDraw1 = lblDraw2 = lblDraw3 = lblDraw4 = lblLose1 = lblLose2 = lblLose3 = lblLose4 = nullptr;
    lblAdv1 = lblAdv2 = lblAdv3 = lblAdv4 = nullptr;
    lblPoint = lblWin = lblDraw = lblLose = lblAdv = lblNext = lblMatch1 = lblMatch2 = nullptr;
    sMatch1_Flag1 = sMatch1_Flag2 = sMatch2_Flag1 = sMatch2_Flag2 = nullptr;
    _btnHome = nullptr;
}

// Closes the tournament: settles the final score, fills the end popup, stores a new best score and
// tells the listeners. It can follow straight from a result or come a second later through
// ShowGameOver().
void MainManager::GameOver(bool win) {
    invoke("HideLater", 0.1f, [this] { HideLater(); });
    setActive(m_Endpopup, true);
    // The round's screen goes at once rather than with HideLater: behind the springing card its
    // panel and the final's trophy would show through the shade, cut by the popup's logo.
    for (vx::GameObject* screen : {m_Groups, m_Round16, m_Quarter, m_Semi, m_Final}) setActive(screen, false);
    if (win) {
        iScore += 1000;
        setText(lblEndResult, strWin);
        setActive(m_EndEffectObject, true);
    } else {
        setText(lblEndResult, strLost);
    }
    // The score can fall below 0, because each result adds ten times the goal difference so far:
    // three 0-3 defeats add -30, -60 and -90, which makes -180 and is shown as 0.
    if (iScore < 0) iScore = 0;
    setText(lblEndScore, std::to_string(iScore));
    // Equalling the best score counts as reaching it, and the line with the old best is then
    // hidden. A score of 0 is not stored, even when there is no best score yet.
    if (iScore != 0 && iScore >= iHighScore) {
        setActive(m_BestscoreObject, false);
        vx::Settings::setInt(kHighScoreKey, static_cast<int>(iScore));
    } else if (iHighScore != 0) {
        setActive(m_BestscoreObject, true);
        setText(lblBestScore, strBestScore + std::to_string(iHighScore));
    } else {
        setActive(m_BestscoreObject, false);
    }
    // Kept apart from iScore, which Init() sets back to 0, so that ShareScore() can still give it
    // from the title menu.
    _lastFinalScore = iScore;
    // Comes last, and reads the best score from the settings again, so listeners get the new value
    // when this tournament has just set it.
    EventGameOver.raise(m_MyTeam, win, iScore, storedBestScore());
}

std::int64_t MainManager::storedBestScore() {
    const int stored = vx::Settings::getInt(kHighScoreKey, 0);
    if (stored >= 0) return stored;
    // Final scores are never below 0, so this one was not written by the game.
    vx::Log::warning("HIGHSCORE " + std::to_string(stored) + " is not a score: read as 0");
    return 0;
}

// A negative _lastFinalScore means there is no finished tournament to share, so the best score
// stands in; a final score of 0 is a real result and is used.
std::int64_t MainManager::ShareScore() const { return _lastFinalScore >= 0 ? _lastFinalScore : iHighScore; }

void MainManager::ShowGameOver() { GameOver(false); }

void MainManager::HideLater() {
    for (vx::GameObject* screen : {m_Groups, m_Round16, m_Quarter, m_Semi, m_Final}) setActive(screen, false);
    setActive(find("btn_play"), false);
}

// ---- Group stage ------------------------------------------------------------------------------

void MainManager::SetGroups() {
    // Each place takes a random team from itself onwards, so places already passed are settled.
    // Only the owning pointers move; the Team records keep their addresses.
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        const int j = vx::Random::range(i, Constants::TEAM_COUNT);
        std::swap(Teams[i], Teams[j]);
    }
    Groups.assign(6, Group{});
    m_MyTeam = nullptr;
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        Team* t = Teams[i].get();
        // Four neighbours in the shuffled order form a group: place 13 gives group 13 / 4 = 3 and
        // slot 13 % 4 = 1, which is team2 of group D.
        const int g = i / 4;
        t->group = g;
        Group& group = Groups[g];
        Team** slots[4] = {&group.team1, &group.team2, &group.team3, &group.team4};
        *slots[i % 4] = t;
        // Found by name because the shuffle has made iSelectedTeam point at some other team.
        if (t->name == strSelectedTeam) m_MyTeam = t;
    }
    EventDraw.raise(Groups);
    SetMatches();
    _previousTeams.clear();  // nothing points at the old tournament any more
    ShowGroups();
}

void MainManager::SetMatches() {
    m_MyMatch = nullptr;  // it pointed into the array being replaced
    Matches.clear();
    // Room for all six matches of all six groups, so the array does not move while it is filled.
    Matches.reserve(Constants::MATCH_COUNT);
    for (int g = 0; g < 6; ++g) {
        Team* t[4] = {};
        int n = 0;
        // Teams is in draw order, so t[0] to t[3] are the group's team1 to team4 as drawn.
        for (auto& team : Teams)
            if (team->group == g && n < 4) t[n++] = team.get();
        // The six matches form three rounds of two, in which each team plays once: 0-1 and 2-3,
        // then 0-2 and 3-1, then 3-0 and 1-2. iMatchIndex picks a round by its first match, so
        // reordering these lines would let a team play twice in one round.
        Matches.emplace_back(g, t[0], t[1]);
        Matches.emplace_back(g, t[2], t[3]);
        Matches.emplace_back(g, t[0], t[2]);
        Matches.emplace_back(g, t[3], t[1]);
        Matches.emplace_back(g, t[3], t[0]);
        Matches.emplace_back(g, t[1], t[2]);
    }
}

// Adds one played match to both teams' totals and, for the player, to the score. It must run once
// per match, since everything here adds up, and with real goal counts, since a count below 0 would
// be added like any other.
void MainManager::SetMatchScore(Match& match) {
    const int g1 = match.team1_goal;
    const int g2 = match.team2_goal;
    Team& t1 = *match.team1;
    Team& t2 = *match.team2;
    // Checks team1 alone, so the player's points depend on the swap in ShowMatch().
    const bool mine = isMine(&t1);
    if (g1 > g2) {
        t1.win += 1;
        t2.lose += 1;
        if (mine) iScore += 300;
    } else if (g1 < g2) {
        t2.win += 1;
        t1.lose += 1;
    } else {
        t1.draw += 1;
        t2.draw += 1;
        if (mine) iScore += 100;
    }
    // Goals are added before the score line below, which reads them. An opening 3-0 win gives 300
    // + 10 * 3 = 330; a 1-1 draw after it gives 100 + 10 * (4 - 1) = 130 more, 460 in all.
    // Knockout matches add to the same totals.
    t1.gf += g1;
    t1.ga += g2;
    t2.gf += g2;
    t2.ga += g1;
    t1.CalculatePoint();
    t2.CalculatePoint();
    // The country's whole goal difference so far, not this match's.
    if (mine) iScore += 10 * (t1.gf - t1.ga);
    vx::Log::info("SCORE: " + std::to_string(iScore));
    EventMatchScore.raise(m_GameState, match, &match == m_MyMatch);
}

// Simulates the current round in every group, leaving out the player's match, and sorts each table
// afterwards. The player's own result must be counted before this call.
void MainManager::PlayOtherTeams() {
    for (int g = 0; g < 6; ++g) {
        vx::Log::info("GROUP: " + std::to_string(g));
        int k = 0;
        for (Match& m : Matches) {
            if (m.group != g) continue;
            // k numbers the matches within one group, so an index of 2 selects its third and
            // fourth match. The player's match is passed over because its score comes from the
            // duel.
            if ((k == iMatchIndex || k == iMatchIndex + 1) && &m != m_MyMatch) {
                m.team1_goal = vx::Random::range(0, 5);
                m.team2_goal = vx::Random::range(0, 5);
                vx::Log::info(std::string(k == iMatchIndex ? "Match1: " : "Match2: ") + m.team1->name + " " +
                              std::to_string(m.team1_goal) + "-" + std::to_string(m.team2_goal) + " " + m.team2->name);
                SetMatchScore(m);
            }
            // Also counts the matches that were skipped; otherwise the numbering would slip and
            // later rounds would be played early.
            ++k;
        }
        if (g < static_cast<int>(Groups.size())) SortGroup(Groups[g]);
    }
}

// Simulates the rest of a knockout round. Level scores are possible, and winner() settles them
// when the next round is built.
void MainManager::PlayOtherTeams2() {
    for (Match& m : Matches) {
        if (&m == m_MyMatch) continue;
        m.team1_goal = vx::Random::range(0, 5);
        m.team2_goal = vx::Random::range(0, 5);
        vx::Log::info("Match: " + m.team1->name + " " + std::to_string(m.team1_goal) + "-" +
                      std::to_string(m.team2_goal) + " " + m.team2->name);
        SetMatchScore(m);
    }
}

// Reorders only the four pointers of the group, so Teams and the fixtures are unaffected. Values
// 3, 5, 5, 1 become 5, 5, 3, 1, with the two fives in their former order.
void MainManager::SortGroup(Group& group) {
    Team* list[4] = {group.team1, group.team2, group.team3, group.team4};
    // Bubble sort, descending: equal values keep the order they had before the sort.
    for (int pass = 0; pass < 3; ++pass) {
        bool swapped = false;
        for (int j = 0; j < 3; ++j)
            if (list[j + 1]->value > list[j]->value) {
                std::swap(list[j], list[j + 1]);
                swapped = true;
            }
        // A pass without a swap means the order is final; three passes are enough for four teams
        // at worst.
        if (!swapped) break;
    }
    group.team1 = list[0];
    group.team2 = list[1];
    group.team3 = list[2];
    group.team4 = list[3];
    EventSortGroup.raise(group.team1->group, group);
}

// Gives for instance "Belgium  2-1  Czech Rep.". Before the match both counts are blanks, which
// leaves the same gap around the dash as the pre-match screen has.
std::string MainManager::matchLine(const Match& m) const {
    return LimitString(m.team1->name) + "  " + goals(m.team1_goal) + "-" + goals(m.team2_goal) + "  " +
           LimitString(m.team2->name);
}

// Fills the table and the two current fixtures of the player's group. It also sets m_MyMatch for
// the round, so it has to run after iMatchIndex changes and before the duel starts.
void MainManager::ShowGroups() {
    if (!m_MyTeam || m_MyTeam->group < 0 || m_MyTeam->group >= static_cast<int>(Groups.size())) return;
    const int myGroup = m_MyTeam->group;
    const Group& G = Groups[myGroup];
    setText(lblGroup, strGroup + Constants::Groups[myGroup]);
    Team* rows[4] = {G.team1, G.team2, G.team3, G.team4};
    for (int r = 0; r < 4; ++r) vx::Log::info("Team" + std::to_string(r + 1) + ": " + rows[r]->name);

    vx::Label* names[4] = {lblTeam1, lblTeam2, lblTeam3, lblTeam4};
    vx::Sprite* flags[4] = {sFlag1, sFlag2, sFlag3, sFlag4};
    vx::Label* points[4] = {lblPoint1, lblPoint2, lblPoint3, lblPoint4};
    vx::Label* wins[4] = {lblWin1, lblWin2, lblWin3, lblWin4};
    vx::Label* draws[4] = {lblDraw1, lblDraw2, lblDraw3, lblDraw4};
    vx::Label* loses[4] = {lblLose1, lblLose2, lblLose3, lblLose4};
    vx::Label* advs[4] = {lblAdv1, lblAdv2, lblAdv3, lblAdv4};
    for (int r = 0; r < 4; ++r) {
        const Team& t = *rows[r];
        setText(names[r], LimitString(t.name));
        setColor(names[r], kNormalColor);
        // The label is reused by whichever team holds this row, so the normal colour is set first
        // and overridden only for the player's team.
        if (isMine(&t)) setColor(names[r], kMineColor);
        setText(points[r], std::to_string(t.point));
        setText(wins[r], std::to_string(t.win));
        setText(draws[r], std::to_string(t.draw));
        setText(loses[r], std::to_string(t.lose));
        setText(advs[r], std::to_string(t.adv));
        setSprite(flags[r], t.flag);
    }

    int k = 0;
    for (Match& m : Matches) {
        if (m.group != myGroup) continue;
        vx::Label* line = nullptr;
        vx::Sprite *flag1 = nullptr, *flag2 = nullptr;
        if (k == iMatchIndex) {
            vx::Log::info("Match1: " + m.team1->name + " " + m.team2->name);
            line = lblMatch1;
            flag1 = sMatch1_Flag1;
            flag2 = sMatch1_Flag2;
        } else if (k == iMatchIndex + 1) {
            vx::Log::info("Match2: " + m.team1->name + " " + m.team2->name);
            line = lblMatch2;
            flag1 = sMatch2_Flag1;
            flag2 = sMatch2_Flag2;
        } else {
            // Counted before skipping, as k must stay the match's number within the group.
            ++k;
            continue;
        }
        // Both sides are checked because the fixture list may have the player as team2 until
        // ShowMatch() swaps them.
        const bool mine = isMine(m.team1) || isMine(m.team2);
        if (mine) m_MyMatch = &m;
        setSprite(flag1, m.team1->flag);
        setSprite(flag2, m.team2->flag);
        setText(line, matchLine(m));
        setColor(line, mine ? kMineColor : kNormalColor);
        ++k;
    }
    if (m_MyMatch) vx::Log::info("My Match: " + m_MyMatch->team1->name + " " + m_MyMatch->team2->name);
}

// ---- Knockout stage ---------------------------------------------------------------------------

std::array<Team*, 4> MainManager::SortThird() const {
    // Ranks the six third-placed teams and returns the best four, which join the twelve first and
    // second teams in the round of 16. The group tables must be sorted already, since team3 is
    // simply read from them.
    Team* thirds[6] = {};
    for (int g = 0; g < 6 && g < static_cast<int>(Groups.size()); ++g) thirds[g] = Groups[g].team3;
    for (const Team* third : thirds)
        if (!third) {
            vx::Log::info("SortThird: the six group tables are not there; no thirds to rank");
            // Four null pointers; SetRound16() recognises the refusal by the first one.
            return {};
        }
    // Bubble sort, descending: on equal values the earlier group stays ahead.
    for (int pass = 0; pass < 5; ++pass) {
        bool swapped = false;
        for (int j = 0; j < 5; ++j)
            if (thirds[j + 1]->value > thirds[j]->value) {
                std::swap(thirds[j], thirds[j + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
    return {thirds[0], thirds[1], thirds[2], thirds[3]};
}

void MainManager::SetRound16() {
    vx::Log::info("SetRound16");
    // Best third first, so T[0] goes to the winner of group D and T[3] to the winner of group A.
    const auto T = SortThird();
    if (!T[0]) {
        vx::Log::info("SetRound16: refused, there are no group tables to build it from");
        return;
    }
    auto first = [this](int g) { return Groups[g].team1; };
    auto second = [this](int g) { return Groups[g].team2; };
    // Letters for the group indexes, so first(D) reads Groups[3].
    enum { A, B, C, D, E, F };
    m_MyMatch = nullptr;  // it pointed into the array being replaced
    Matches.clear();
    // The order is the bracket: nextRound() pairs neighbours, so the winner of this match meets
    // the winner of the one below in the quarter-final. Moving a line changes who can meet whom.
    Matches.emplace_back(0, second(A), second(C));
    Matches.emplace_back(0, first(D), T[0]);
    Matches.emplace_back(0, first(B), T[1]);
    Matches.emplace_back(0, first(F), second(E));
    Matches.emplace_back(0, first(C), T[2]);
    Matches.emplace_back(0, first(E), second(D));
    Matches.emplace_back(0, first(A), T[3]);
    Matches.emplace_back(0, second(B), second(F));
    // True only if the player's team is in one of the eight matches; knockoutStep() ends the
    // tournament right after this when it is not.
    bPlayoff = false;
    for (const Match& m : Matches)
        if (isMine(m.team1) || isMine(m.team2)) bPlayoff = true;
    EventRound.raise(GameState::Round16, Matches);
}

void MainManager::nextRound(GameState stage) {
    // Winner of match 2i against winner of 2i + 1: the halves of the bracket meet only in the final.
    if (Matches.size() < 2 || Matches.size() % 2 != 0) {
        vx::Log::info(std::string("Set") + stateName(stage) + ": refused, " + std::to_string(Matches.size()) +
                      " matches cannot be paired into a round");
        return;
    }
    // Built aside because winner() still reads the old matches. Eight matches give four, then two,
    // then one; the Team pointers carry over, while the goal counts belong to the new Match
    // records.
    std::vector<Match> next;
    for (std::size_t i = 0; i + 1 < Matches.size(); i += 2)
        next.emplace_back(0, winner(Matches[i]), winner(Matches[i + 1]));
    m_MyMatch = nullptr;  // it pointed into the array being replaced
    Matches = std::move(next);
    EventRound.raise(stage, Matches);
}

void MainManager::SetQuarter() { nextRound(GameState::Quarter); }
void MainManager::SetSemi() { nextRound(GameState::Semi); }
void MainManager::SetFinal() { nextRound(GameState::Final); }

// Fills the rows of one knockout screen, both before the matches and again with their scores, and
// points m_MyMatch at the player's row. The screen must already be shown and the other screens
// with the same widget names hidden.
void MainManager::showRound(const std::string& caption, int count) {
    // Looked up now, so these are the widgets of the round screen that is shown.
    setText(findOn<vx::Label>("Label - Group"), caption);
    // Rows count from 1 and matches from 0; the second limit keeps a short list from being read
    // past its end.
    for (int n = 1; n <= count && n <= static_cast<int>(Matches.size()); ++n) {
        Match& m = Matches[n - 1];
        const bool mine = isMine(m.team1) || isMine(m.team2);
        if (mine) m_MyMatch = &m;
        const std::string row = "Match" + std::to_string(n);
        setKnockoutFlags(findOn<vx::Sprite>(row + "_Flag1"), findOn<vx::Sprite>(row + "_Flag2"), m);
        vx::Label* line = findOn<vx::Label>("Label -  " + row);
        setText(line, matchLine(m));
        setColor(line, mine ? kMineColor : kNormalColor);
    }
}

void MainManager::ShowRound16() { showRound(strRound16, 8); }
void MainManager::ShowQuarter() { showRound(strQuarter, 4); }
void MainManager::ShowSemi() { showRound(strSemi, 2); }

void MainManager::ShowFinal() {
    setText(findOn<vx::Label>("Label - Group"), strFinal);
    if (Matches.empty()) return;
    Match& m = Matches[0];
    // No search is needed: a player knocked out earlier does not get this far, so the one match
    // left is the player's.
    m_MyMatch = &m;
    setKnockoutFlags(findOn<vx::Sprite>("Match1_Flag1"), findOn<vx::Sprite>("Match1_Flag2"), m);
    vx::Label* line = findOn<vx::Label>("Label -  Match1");
    setText(line, matchLine(m));
    setColor(line, kMineColor);
}

void MainManager::ShowMatch() {
    if (!m_MyMatch) {
        vx::Log::info("ShowMatch: refused, the player has no match to play");
        return;
    }
    // Shown before the lookups below, as the round screens have flags and labels of the same
    // names; those are hidden by now, so the names lead to this screen.
    setActive(m_Match, true);
    // The record itself changes, so the player stays first in every later display and its result
    // is recorded with the player as team1, which the scoring relies on.
    if (isMine(m_MyMatch->team2)) {
        std::swap(m_MyMatch->team1, m_MyMatch->team2);
        // The counts move with their teams, so the record stays consistent whatever it holds.
        std::swap(m_MyMatch->team1_goal, m_MyMatch->team2_goal);
    }
    setSprite(findOn<vx::Sprite>("Match1_Flag1"), m_MyMatch->team1->flag);
    setSprite(findOn<vx::Sprite>("Match1_Flag2"), m_MyMatch->team2->flag);
    setText(findOn<vx::Label>("Label -  Match1"),
            LimitString(m_MyMatch->team1->name) + "   -   " + LimitString(m_MyMatch->team2->name));
    // Leaves the pairing on screen for a second before the game scene replaces the menu.
    invoke("LoadGame", 1.0f, [this] { LoadGame(); });
}

// ---- Texts and sound switches -----------------------------------------------------------------

void MainManager::DoLocalization() {
    // Fixed first, because every text below and the team names made later by createTeams() use it.
    strLang = vx::Application::systemLanguage();
    // Each field reads its own key, in the device language or else in English.
    const std::pair<std::string*, const char*> fields[] = {
        {&strShare, "strShare"},
        {&strScore, "strScore"},
        {&strBestScore, "strBestScore"},
        {&strGroup, "strGroup"},
        {&strRound16, "strRound16"},
        {&strQuarter, "strQuarter"},
        {&strSemi, "strSemi"},
        {&strFinal, "strFinal"},
        {&strWin, "strWin"},
        {&strLost, "strLost"},
        {&strResult, "strResult"},
        {&strResults, "strResults"},
        {&strLastResult, "strLastResult"},
        {&strNextMatches, "strNextMatches"},
    };
    for (const auto& [field, key] : fields) *field = GameTexts::get(key, strLang);
    setText(findOn<vx::Label>("Label - Score Text"), strScore);
    setText(findOn<vx::Label>("Label - Choose Team"), GameTexts::get("chooseTeam", strLang));
    setText(findOn<vx::Label>("Label - Next"), strNextMatches);
    // A language with art of its own swaps it in; the others keep the artwork the screens were built with.
    const auto swapIn = [this](const char* object, const char* key) {
        // An empty name means the language has no picture of its own. It must not be set, or the
        // sprite would lose the one it has.
        if (const std::string& name = GameTexts::get(key, strLang); !name.empty())
            setSprite(findOn<vx::Sprite>(object), name);
    };
    swapIn("title", "art.title");
    swapIn("loading", "art.loading");
    swapIn("title2", "art.title");
    swapIn("btn_start", "art.start");
    swapIn("settings_bg", "art.settings");
}

void MainManager::CheckSound() {
    const bool musicStored = vx::Settings::hasKey("MUSIC");
    const int music = vx::Settings::getInt("MUSIC", 1);
    // Music is on when nothing is stored, as on a first start, and when the stored value is 1; any
    // other value switches it off.
    if (!musicStored || music == 1) {
        vx::Log::info(musicStored ? "MUSIC ON" : "MUSIC NOT EXIST");
        bMusic = true;
        if (m_MusicSource) {
            m_MusicSource->setVolume(0.5f);
            m_MusicSource->play();
        }
    } else {
        vx::Log::info("MUSIC OFF");
        bMusic = false;
        // Muted by volume, and play() is not called in this branch.
        if (m_MusicSource) m_MusicSource->setVolume(0.0f);
    }
    const bool soundStored = vx::Settings::hasKey("SOUND");
    const int sound = vx::Settings::getInt("SOUND", 1);
    // The same rule as for the music. There is no play() here because this source is used for
    // single sounds such as the click, so its volume alone decides whether they are heard.
    if (!soundStored || sound == 1) {
        vx::Log::info(soundStored ? "SOUND ON" : "SOUND NOT EXIST");
        bSound = true;
        if (m_SoundSource) m_SoundSource->setVolume(1.0f);
    } else {
        vx::Log::info("SOUND OFF");
        bSound = false;
        if (m_SoundSource) m_SoundSource->setVolume(0.0f);
    }
    vx::Log::info(std::string("Check Sound: ") + vx::Log::trueFalse(bSound) + " " + vx::Log::trueFalse(bMusic));
}
