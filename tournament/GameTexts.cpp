#include "tournament/GameTexts.h"

#include "platform/core/Runtime.h"
#include "tournament/Constants.h"

namespace {

// The tables. Keys named like a MainManager field fill that field; "art." keys name a language's
// own sprites (empty: the screens keep the sprites they were built with); "lettering." keys are
// the words drawn into the artwork. The Turkish screen texts of the tournament and the duel are
// plain ASCII, as the tournament has always shown them; the newer texts use the Turkish letters.
constexpr vx::Texts::Entry kEnglish[] = {
    // The tournament's screens.
    {"strShare", "I got [POINT] points in VALDORIX! [LINK]"},
    {"strScore", "SCORE"},
    {"strBestScore", "BEST SCORE: "},
    {"strGroup", "GROUP "},
    {"strRound16", "ROUND OF 16"},
    {"strQuarter", "QUARTER-FINAL"},
    {"strSemi", "SEMI-FINAL"},
    {"strFinal", "FINAL MATCH"},
    {"strWin", "YOU WIN!"},
    {"strLost", "YOU LOST"},
    {"strResult", "RESULT"},
    {"strResults", "RESULTS"},
    {"strLastResult", "LAST RESULTS"},
    {"strNextMatches", "NEXT MATCHES"},
    {"chooseTeam", "CHOOSE TEAM"},
    // A group table's columns: won, drawn, lost, goal difference, points.
    {"table.win", "W"},
    {"table.draw", "D"},
    {"table.lose", "L"},
    {"table.adv", "GD"},
    {"table.point", "PTS"},
    // The duel.
    {"duel.goal", "GOAL!!!"},
    {"duel.saved", "SAVED!"},
    {"duel.win", "You Win!"},
    {"duel.lost", "You Lost!"},
    {"duel.draw", "Draw!"},
    {"pause.title", "PAUSED"},
    // The logo screen, the title's inbox panels, the share note, the house advertisements.
    {"logo.tagline", "FREE-KICK CHAMPIONS"},
    {"inbox.messages", "MESSAGES"},
    {"inbox.welcome", "Welcome, coach! Lead your team from the groups to the trophy."},
    {"inbox.tip", "Tip: keep your finger moving after the kick to bend the ball."},
    {"inbox.achievements", "ACHIEVEMENTS"},
    {"inbox.firstDuel", "First duel played"},
    {"inbox.reachFinal", "Reach the final"},
    {"share.saved", "Picture saved to "},
    {"share.notSaved", "No picture saved: "},
    {"share.copied", "The message is on the clipboard."},
    {"share.notCopied", "The message could not be put on the clipboard."},
    {"rate.rate", "Rate"},
    {"rate.later", "Later"},
    {"ad.label", "Advertisement"},
    {"ad.close", "Close"},
    {"ad.tournament.heading", "THE CUP AWAITS"},
    {"ad.tournament.text",
     "Pick one of 24 nations and lead it through the groups, the knockouts and the final. "
     "Every match is a free-kick duel."},
    {"ad.keepGoal.heading", "KEEP GOAL"},
    {"ad.keepGoal.text", "On the opponent's kicks you are the keeper: step sideways, and the keeper dives by itself."},
    {"ad.best.heading", "BEST SCORE: "},
    {"ad.best.text", "Can you beat it? One more tournament."},
    {"ad.noBest.heading", "NO BEST SCORE YET"},
    {"ad.noBest.text", "Finish a tournament and set the score to beat."},
    // The services file's key of the maker's games page for this language.
    {"moreGames", "more_games_other"},
    // The artwork: the title, start, loading and settings pictures, the switch knobs.
    {"art.title", ""},
    {"art.loading", ""},
    {"art.start", ""},
    {"art.settings", ""},
    {"art.switch", "en"},
    {"lettering.subtitle", "FREE-KICK CHAMPIONSHIP"},
    {"lettering.start", "START"},
    {"lettering.loading", "LOADING"},
    {"lettering.settings", "SETTINGS"},
    {"lettering.music", "MUSIC"},
    {"lettering.sound", "SOUND"},
    {"lettering.on", "ON"},
    {"lettering.off", "OFF"},
};

constexpr vx::Texts::Entry kTurkish[] = {
    {"strShare", "VALDORIX oyununda [POINT] puan aldım! [LINK]"},
    {"strScore", "SKOR"},
    {"strBestScore", "EN IYI SKOR: "},
    {"strGroup", "GRUP "},
    {"strRound16", "SON 16"},
    {"strQuarter", "CEYREK FINAL"},
    {"strSemi", "YARI FINAL"},
    {"strFinal", "FINAL"},
    {"strWin", "KAZANDIN!"},
    {"strLost", "KAYBETTIN"},
    {"strResult", "SONUC"},
    {"strResults", "SONUCLAR"},
    {"strLastResult", "SON SONUCLAR"},
    {"strNextMatches", "SONRAKI MACLAR"},
    {"chooseTeam", "TAKIM SEC"},
    // galibiyet, beraberlik, mağlubiyet, averaj, puan
    {"table.win", "G"},
    {"table.draw", "B"},
    {"table.lose", "M"},
    {"table.adv", "AV"},
    {"table.point", "P"},
    {"duel.goal", "GOOL!!!"},
    {"duel.saved", "KURTARDIN!"},
    {"duel.win", "KAZANDIN!"},
    {"duel.lost", "KAYBETTIN!"},
    {"duel.draw", "BERABERE!"},
    {"pause.title", "DURAKLATILDI"},
    {"logo.tagline", "SERBEST VURUŞ ŞAMPİYONLARI"},
    {"inbox.messages", "MESAJLAR"},
    {"inbox.welcome", "Hoş geldin hocam! Takımını gruplardan kupaya taşı."},
    {"inbox.tip", "İpucu: Vuruştan sonra parmağını kaydırmaya devam et, top falso alsın."},
    {"inbox.achievements", "BAŞARILAR"},
    {"inbox.firstDuel", "İlk düello oynandı"},
    {"inbox.reachFinal", "Finale yüksel"},
    {"share.saved", "Resim kaydedildi: "},
    {"share.notSaved", "Resim kaydedilemedi: "},
    {"share.copied", "Mesaj panoya kopyalandı."},
    {"share.notCopied", "Mesaj panoya kopyalanamadı."},
    {"rate.rate", "Puan ver"},
    {"rate.later", "Sonra"},
    {"ad.label", "Reklam"},
    {"ad.close", "Kapat"},
    {"ad.tournament.heading", "KUPA SENİ BEKLİYOR"},
    {"ad.tournament.text",
     "24 ülkeden birini seç; gruplardan, eleme turlarından ve finalden geçir. Her maç bir "
     "serbest vuruş düellosu."},
    {"ad.keepGoal.heading", "KALEYİ KORU"},
    {"ad.keepGoal.text", "Rakibin vuruşlarında kaleci sensin: yana adım at, kaleci kendisi uçar."},
    {"ad.best.heading", "EN İYİ SKOR: "},
    {"ad.best.text", "Geçebilir misin? Bir turnuva daha."},
    {"ad.noBest.heading", "HENÜZ EN İYİ SKOR YOK"},
    {"ad.noBest.text", "Bir turnuvayı bitir, geçilecek skoru sen koy."},
    {"moreGames", "more_games_turkish"},
    {"art.title", "menu_Turkish"},
    {"art.loading", "loading_Turkish"},
    {"art.start", "start_Turkish"},
    {"art.settings", "settings_Turkish@sprite"},
    {"art.switch", "tr"},
    {"lettering.subtitle", "SERBEST VURUŞ ŞAMPİYONASI"},
    {"lettering.start", "BAŞLA"},
    {"lettering.loading", "YÜKLENİYOR"},
    {"lettering.settings", "AYARLAR"},
    {"lettering.music", "MÜZİK"},
    {"lettering.sound", "SES"},
    {"lettering.on", "AÇIK"},
    {"lettering.off", "KAPALI"},
};

// A Japanese device reads the screens in English; the share message, the artwork, the inbox
// panels, the pause popup and the house advertisements are Japanese.
constexpr vx::Texts::Entry kJapanese[] = {
    {"strShare", "VALDORIXで[POINT]ポイントを獲得しました！ [LINK]"},
    {"pause.title", "一時停止"},
    {"inbox.messages", "メッセージ"},
    {"inbox.welcome", "ようこそ、監督！チームをグループリーグから優勝へ導こう。"},
    {"inbox.tip", "ヒント：キックの後も指を動かし続けると、ボールが曲がります。"},
    {"inbox.achievements", "実績"},
    {"inbox.firstDuel", "初めての対戦"},
    {"inbox.reachFinal", "決勝に進出"},
    {"ad.label", "広告"},
    {"ad.close", "閉じる"},
    {"ad.tournament.heading", "カップが待っている"},
    {"ad.tournament.text",
     "24か国から一つを選び、グループリーグから決勝まで勝ち進もう。すべての試合がフリーキック対決。"},
    {"ad.keepGoal.heading", "ゴールを守れ"},
    {"ad.keepGoal.text", "相手のキックではきみがキーパー。左右に動けば、キーパーが自分で飛ぶ。"},
    {"ad.best.heading", "ベストスコア: "},
    {"ad.best.text", "超えられるか？もう一度トーナメントへ。"},
    {"ad.noBest.heading", "ベストスコアはまだない"},
    {"ad.noBest.text", "トーナメントを最後まで戦って、目標のスコアを作ろう。"},
    {"moreGames", "more_games_japanese"},
    {"art.title", "menu_Japanese"},
    {"art.loading", "loading_Japanese"},
    {"art.start", "start_Japanese"},
    {"art.settings", "settings_Japanese@sprite"},
    {"art.switch", "ja"},
    {"lettering.subtitle", "フリーキック選手権"},
    {"lettering.start", "スタート"},
    {"lettering.loading", "読み込み中"},
    {"lettering.settings", "設定"},
    {"lettering.music", "音楽"},
    {"lettering.sound", "効果音"},
    {"lettering.on", "オン"},
    {"lettering.off", "オフ"},
};

void fill(vx::Texts& t) {
    t.add("English", kEnglish);
    t.add("Turkish", kTurkish);
    t.add("Japanese", kJapanese);
    // The team names are the tournament's table of teams; they are looked up here like any text.
    for (int i = 0; i < Constants::TEAM_COUNT; ++i) {
        t.add("English", GameTexts::teamKey(i), Constants::Teams_en[i]);
        t.add("Turkish", GameTexts::teamKey(i), Constants::Teams_tr[i]);
    }
}

}  // namespace

vx::Texts& GameTexts::all() {
    static vx::Texts texts = [] {
        vx::Texts t;
        fill(t);
        return t;
    }();
    return texts;
}

const std::string& GameTexts::get(std::string_view key) { return get(key, vx::Application::systemLanguage()); }

const std::string& GameTexts::get(std::string_view key, std::string_view language) { return all().get(key, language); }

std::string GameTexts::teamKey(int idx) { return "team." + std::to_string(idx); }
