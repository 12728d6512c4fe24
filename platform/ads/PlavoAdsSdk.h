#pragma once

#include <string>
#include <string_view>

namespace vx {

// The Plavo Ads video network as the game calls it: started with a game identifier, then units
// loaded and shown by name, each call answered through the listener it was given. Answers arrive
// on the main thread, in a later frame than the call.
enum class PlavoAdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class PlavoAdsLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class PlavoAdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
enum class PlavoAdsShowCompletionState { Skipped, Completed, Unknown };

std::string_view errorName(PlavoAdsInitializationError error);
std::string_view errorName(PlavoAdsLoadError error);
std::string_view errorName(PlavoAdsShowError error);

class PlavoAdsInitializationListener {
public:
    virtual ~PlavoAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(PlavoAdsInitializationError error, const std::string& message) = 0;
};

class PlavoAdsLoadListener {
public:
    virtual ~PlavoAdsLoadListener() = default;
    virtual void OnPlavoAdsAdLoaded(const std::string& unit) = 0;
    virtual void OnPlavoAdsFailedToLoad(const std::string& unit, PlavoAdsLoadError error,
                                        const std::string& message) = 0;
};

class PlavoAdsShowListener {
public:
    virtual ~PlavoAdsShowListener() = default;
    virtual void OnPlavoAdsShowFailure(const std::string& unit, PlavoAdsShowError error,
                                       const std::string& message) = 0;
    virtual void OnPlavoAdsShowStart(const std::string& unit) = 0;
    virtual void OnPlavoAdsShowClick(const std::string& unit) = 0;
    virtual void OnPlavoAdsShowComplete(const std::string& unit, PlavoAdsShowCompletionState state) = 0;
};

class PlavoAdsSdk {
public:
    virtual ~PlavoAdsSdk() = default;
    // The listeners must outlive the answers (the game's are kept for the whole run).
    virtual void initialize(const std::string& gameId, bool testMode, PlavoAdsInitializationListener* listener) = 0;
    virtual void load(const std::string& unit, PlavoAdsLoadListener* listener) = 0;
    virtual void show(const std::string& unit, PlavoAdsShowListener* listener) = 0;
};

}  // namespace vx
