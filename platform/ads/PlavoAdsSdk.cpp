/*
 * Turns the error values of the three Plavo Ads enums into fixed upper-case names. The enum type
 * picks the overload, so the same enumerator name can be handled apart for starting, loading and
 * showing. The views point at string literals and stay valid for the whole run, so a caller may
 * keep them without copying.
 */
#include "platform/ads/PlavoAdsSdk.h"

namespace vx {

std::string_view errorName(PlavoAdsInitializationError error) {
    switch (error) {
        case PlavoAdsInitializationError::InternalError:
            return "INTERNAL_ERROR";
        case PlavoAdsInitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case PlavoAdsInitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
        // Unknown leaves the switch and shares the final return with a number cast to the enum
        // that matches no case. Having no default label lets a compiler warn when a new enumerator
        // is left out here.
        case PlavoAdsInitializationError::Unknown:
            break;
    }
    return "UNKNOWN";
}

std::string_view errorName(PlavoAdsLoadError error) {
    switch (error) {
        case PlavoAdsLoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case PlavoAdsLoadError::InternalError:
            return "INTERNAL_ERROR";
        case PlavoAdsLoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case PlavoAdsLoadError::NoFill:
            return "NO_FILL";
        case PlavoAdsLoadError::Timeout:
            return "TIMEOUT";
        case PlavoAdsLoadError::Unknown:
            break;
    }
    return "UNKNOWN";
}

std::string_view errorName(PlavoAdsShowError error) {
    switch (error) {
        case PlavoAdsShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case PlavoAdsShowError::NotReady:
            return "NOT_READY";
        case PlavoAdsShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case PlavoAdsShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case PlavoAdsShowError::NoConnection:
            return "NO_CONNECTION";
        case PlavoAdsShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case PlavoAdsShowError::InternalError:
            return "INTERNAL_ERROR";
        case PlavoAdsShowError::Unknown:
            break;
    }
    return "UNKNOWN";
}

}  // namespace vx
