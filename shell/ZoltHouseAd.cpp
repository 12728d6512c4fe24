/*
 * Fills in the texts and picture of a house ad for a given network, in the device's language. The
 * language picks the row in each text table, and the network picks the table. For AppLovin the
 * saved high score also decides whether the ad names a score to beat or invites the player to set
 * one.
 */
#include "shell/ZoltHouseAd.h"

#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

namespace {

// The values index the text tables, so this is also the order of their rows; a new language needs
// a row in each table.
enum Lang { English, Turkish, Japanese };

struct Texts {
    const char* heading;
    const char* text;
};

const Texts kTournament[] = {
    {"THE CUP AWAITS",
     "Pick one of 24 nations and lead it through the groups, the knockouts and the final. Every match is a "
     "free-kick duel."},
    {"KUPA SENİ BEKLİYOR",
     "24 ülkeden birini seç; gruplardan, eleme turlarından ve finalden geçir. Her maç bir serbest vuruş düellosu."},
    {"カップが待っている",
     "24か国から一つを選び、グループリーグから決勝まで勝ち進もう。すべての試合がフリーキック対決。"},
};
const Texts kKeepGoal[] = {
    {"KEEP GOAL", "On the opponent's kicks you are the keeper: step sideways, and the keeper dives by itself."},
    {"KALEYİ KORU", "Rakibin vuruşlarında kaleci sensin: yana adım at, kaleci kendisi uçar."},
    {"ゴールを守れ", "相手のキックではきみがキーパー。左右に動けば、キーパーが自分で飛ぶ。"},
};
// Each ends in a space because the score is appended directly.
const char* kBest[] = {"BEST SCORE: ", "EN İYİ SKOR: ", "ベストスコア: "};
const char* kBeatIt[] = {"Can you beat it? One more tournament.", "Geçebilir misin? Bir turnuva daha.",
                         "超えられるか？もう一度トーナメントへ。"};
const Texts kNoBest[] = {
    {"NO BEST SCORE YET", "Finish a tournament and set the score to beat."},
    {"HENÜZ EN İYİ SKOR YOK", "Bir turnuvayı bitir, geçilecek skoru sen koy."},
    {"ベストスコアはまだない", "トーナメントを最後まで戦って、目標のスコアを作ろう。"},
};
const char* kClose[] = {"Close", "Kapat", "閉じる"};
const char* kLabel[] = {"Advertisement", "Reklam", "広告"};

// The name must match exactly; any other language, such as German, gets English.
Lang deviceLanguage() {
    const std::string& name = vx::Application::systemLanguage();
    if (name == "Turkish") return Turkish;
    if (name == "Japanese") return Japanese;
    return English;
}

}  // namespace

vx::HouseAd ZoltHouseAd::make(const std::string& network, bool) {
    const Lang lang = deviceLanguage();
    vx::HouseAd ad;
    ad.close = kClose[lang];
    ad.label = kLabel[lang];
    ad.picture = network == "PlavoAds" ? "btn_round_play" : "menu_trophy";  // the menu's own art
    if (network == "AppLovin") {
        const int best = vx::Settings::getInt("HIGHSCORE", 0);
        // A score of 0 counts as none, whether it was saved or is the default. With 12 saved, the
        // English heading is "BEST SCORE: 12".
        if (best > 0) {
            ad.heading = kBest[lang] + std::to_string(best);
            ad.text = kBeatIt[lang];
        } else {
            ad.heading = kNoBest[lang].heading;
            ad.text = kNoBest[lang].text;
        }
        return ad;
    }
    // A network name not known here gets the tournament texts, as AdMob does.
    const Texts& t = network == "PlavoAds" ? kKeepGoal[lang] : kTournament[lang];
    ad.heading = t.heading;
    ad.text = t.text;
    return ad;
}
