#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/GameServices.h"

// The one entry to the platform's game services, kept across scenes. The leaderboard button does
// not open a leaderboard: it asks the advertisement rotation for the next interstitial, the game's
// only path to an advertisement.
class ZoltGameServicesManager : public vx::Component {
public:
    // The remembered manager, else one in the loaded scenes, else a new kept object "GameServices Manager".
    static ZoltGameServicesManager& Instance();

    void Init();  // the sign-in
    bool IsAvailable() const;
    bool IsAuthenticated() const;
    void ShowLeaderboards();
    void ShowLeaderboard(const std::string& leaderboardId);
    // Accepted and dropped: the game reports nothing.
    void ReportScore(std::int64_t score);
    void ReportScoreWithGlobalID(const std::string& leaderboardId, std::int64_t score);
    void ReportProgressWithGlobalID(const std::string& achievementId, double step);

private:
    vx::GameServices::SignedIn _onSignedIn;  // made once, reused for every later sign-in
};
