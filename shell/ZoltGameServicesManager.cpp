/*
 * Signs the player in to the platform's game services and turns leaderboard requests into
 * interstitials. Init logs the state and signs in only when the services are available and nobody
 * is signed in yet; the result reaches a stored callback that only logs it. Both leaderboard
 * methods end in ZoltAdManager's rotation.
 */
#include "shell/ZoltGameServicesManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "shell/ZoltAdManager.h"

namespace {
vx::GameServices& services() { return vx::DeviceServices::current().gameServices(); }
}  // namespace

ZoltGameServicesManager& ZoltGameServicesManager::Instance() {
    return vx::Runtime::current().instance<ZoltGameServicesManager>("GameServices Manager");
}

// Both states are read once, so the log shows exactly the values that decide the return below.
// Calling Init again after a successful sign-in only logs.
void ZoltGameServicesManager::Init() {
    const bool available = IsAvailable(), authenticated = IsAuthenticated();
    vx::Log::info(std::string("ZoltGameServicesManager isAvailable: ") + vx::Log::trueFalse(available));
    vx::Log::info(std::string("ZoltGameServicesManager isAuthenticated: ") + vx::Log::trueFalse(authenticated));
    if (!available || authenticated) return;
    // The callback captures nothing, so it does not depend on this object's lifetime; it looks the
    // services up when it runs.
    if (!_onSignedIn)
        _onSignedIn = [](bool success, const std::string& error) {
            if (success) {
                vx::Log::info("Sign-In Successfully");
                vx::Log::info("Local User Details : " + services().localUser());
            } else {
                vx::Log::info("Sign-In Failed with error " + error);
            }
        };
    services().authenticate(_onSignedIn);
}

bool ZoltGameServicesManager::IsAvailable() const { return services().isAvailable(); }

bool ZoltGameServicesManager::IsAuthenticated() const { return services().isAuthenticated(); }

void ZoltGameServicesManager::ShowLeaderboards() { ShowLeaderboard(""); }

// The id is ignored, so ShowLeaderboards can pass an empty one.
void ZoltGameServicesManager::ShowLeaderboard(const std::string&) {
    ZoltAdManager::Instance().ShowNextInterstitialAd();
}

void ZoltGameServicesManager::ReportScore(std::int64_t) {}

void ZoltGameServicesManager::ReportScoreWithGlobalID(const std::string&, std::int64_t) {}

void ZoltGameServicesManager::ReportProgressWithGlobalID(const std::string&, double) {}
