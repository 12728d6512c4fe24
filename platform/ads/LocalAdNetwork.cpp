/*
 * Simulates the AdMob, AppLovin and Plavo Ads networks with one event queue and one card. A call
 * notes its state and posts the answer; update() delivers the queue once a frame, so the game's
 * handlers do not run inside the call that caused them. The show calls of all three go through
 * present(), which allows one card at a time and whose callbacks post the closing events. A load
 * has to be delivered before a show can succeed, and each show uses that load up. Per-network
 * behaviour settings make loads or shows fail on demand.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <utility>

#include "platform/ads/LocalAdCard.h"
#include "platform/core/Log.h"

namespace vx {

namespace {

const char* kNoFill = "No fill (this network is set to fail its loads)";
const char* kShowFailed = "The advertisement could not be shown (this network is set to fail its shows)";
const char* kAlreadyShowing = "Another advertisement is on the screen";

// An AdMob interstitial or rewarded advertisement of the local network. Its events are posted with a
// weak reference, so an advertisement the game has dropped hears nothing more.
template <class Base>
class LocalAdMobAd : public Base, public std::enable_shared_from_this<LocalAdMobAd<Base>> {
public:
    // Selects at compile time between the two bases, whose events differ in their parameters.
    static constexpr bool kRewarded = std::is_same_v<Base, AdMobRewardedAd>;

    // The network is held by reference and has to outlive the advertisement. Create it with
    // make_shared: without a shared owner weak_from_this() is empty and post() delivers nothing.
    LocalAdMobAd(LocalAdNetwork& network, std::string unit) : _network(network), _unit(std::move(unit)) {}

    void loadAd(const AdRequest&) override {
        if (_destroyed) return;
        // The outcome is fixed at the call, so changing the behaviour afterwards does not alter a
        // load already posted. An empty unit takes precedence and reports code 1 rather than code
        // 3.
        const bool fail = _unit.empty() || _network.behaviour(LocalAdNetwork::kAdMob).failLoad;
        const std::string error = _unit.empty() ? "LoadAdError(code 1, Invalid request: no ad unit identifier)"
                                                : std::string("LoadAdError(code 3, ") + kNoFill + ")";
        post([fail, error](LocalAdMobAd& ad) {
            if (fail) {
                ad.OnAdFailedToLoad(error);
                return;
            }
            // Set before the event, so a handler of OnAdLoaded can call show() directly.
            ad._loaded = true;
            ad.OnAdLoaded();
        });
    }
    bool isLoaded() const override { return _loaded && !_destroyed; }
    void show() override {
        // A show without a delivered load is ignored and raises no failure event.
        if (!isLoaded()) return;
        _loaded = false;  // one advertisement shows once
        // The card's callback holds only a weak reference. If the game drops the advertisement
        // while the card is up, closing still works but raises neither reward nor close event.
        auto self = this->weak_from_this();
        // The failure setting is tested first, so no card is built when the show is meant to fail.
        const bool shown = !_network.behaviour(LocalAdNetwork::kAdMob).failShow &&
                           _network.present(
                               LocalAdNetwork::kAdMob, kRewarded,
                               [self] {
                                   if (auto ad = self.lock())
                                       ad->post([](LocalAdMobAd& a) {
                                           // The reward comes before the close, both in one
                                           // delivery. The interstitial base has no reward event,
                                           // so this has to be an if constexpr to compile for
                                           // both.
                                           if constexpr (kRewarded) a.OnUserEarnedReward(1.0, "reward");
                                           a.OnAdClosed();
                                       });
                               },
                               [] {});
        if (!shown) {
            if constexpr (kRewarded)
                post([](LocalAdMobAd& ad) { ad.OnAdFailedToShow(kShowFailed); });
            else
                post([](LocalAdMobAd& ad) { ad.OnAdFailedToShow(); });
            return;
        }
        // The card cannot close inside present(), because its minimum time has only begun; the
        // opening event is therefore queued ahead of the closing one.
        post([](LocalAdMobAd& ad) { ad.OnAdOpening(); });
    }
    // Only sets a flag: events still in the queue are dropped at delivery, while a card already on
    // the screen stays up.
    void destroy() override { _destroyed = true; }

private:
    // The destroyed flag is tested at delivery, not here, so destroy() also silences events posted
    // before it.
    void post(std::function<void(LocalAdMobAd&)> event) {
        std::weak_ptr<LocalAdMobAd> self = this->weak_from_this();
        _network.post([self, event = std::move(event)] {
            // Held while its handlers run: a handler may drop the game's reference.
            if (auto ad = self.lock(); ad && !ad->_destroyed) event(*ad);
        });
    }

    LocalAdNetwork& _network;
    std::string _unit;
    bool _loaded = false;
    bool _destroyed = false;
};

class LocalBannerView : public AdMobBannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(LocalAdNetwork& network, std::string unit) : _network(network), _unit(std::move(unit)) {}

    // Banners are not drawn on the desktop; the view only answers its load.
    void loadAd(const AdRequest&) override {
        const bool fail = _unit.empty() || _network.behaviour(LocalAdNetwork::kAdMob).failLoad;
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        // The locked pointer keeps the view alive while its handlers run, even if one of them
        // drops the game's reference.
        _network.post([self, fail] {
            auto view = self.lock();
            if (!view || view->_destroyed) return;
            if (fail)
                view->OnAdFailedToLoad(kNoFill);
            else
                view->OnAdLoaded();
        });
    }
    void destroy() override { _destroyed = true; }

private:
    LocalAdNetwork& _network;
    std::string _unit;
    bool _destroyed = false;
};

}  // namespace

// The network is the sole owner of this token; card callbacks keep weak references to it to learn
// whether the network still exists.
LocalAdNetwork::LocalAdNetwork() : _alive(std::make_shared<bool>(true)) {}

LocalAdNetwork::~LocalAdNetwork() { *_alive = false; }

void LocalAdNetwork::setBehaviour(const std::string& network, LocalAdBehaviour behaviour) {
    _behaviour[network] = behaviour;
}

// A network without a setting gets the default behaviour, and asking does not add an entry.
LocalAdBehaviour LocalAdNetwork::behaviour(const std::string& network) const {
    auto it = _behaviour.find(network);
    return it == _behaviour.end() ? LocalAdBehaviour{} : it->second;
}

void LocalAdNetwork::post(std::function<void()> event) { _queue.push_back(std::move(event)); }

void LocalAdNetwork::update() {
    // Events posted while these run wait for the next frame.
    _delivering.swap(_queue);
    // Delivery follows posting order. Handlers that post add to the other list, so this loop's
    // iterators stay valid.
    for (auto& event : _delivering) event();
    _delivering.clear();
}

bool LocalAdNetwork::present(const std::string& network, bool rewarded, std::function<void()> onClosed,
                             std::function<void()> onClicked) {
    // On false neither callback will run, so the caller has to report the failure itself.
    if (_card) return false;
    HouseAd ad = houseAd ? houseAd(network, rewarded) : HouseAd{"VALDORIX", "Lead your team to the cup."};
    // The card sits on its own kept canvas and may outlive the network, so its callbacks test this
    // before they touch the network.
    std::weak_ptr<bool> alive = _alive;
    _card = &LocalAdCard::open(
        network, ad,
        [this, alive, onClosed = std::move(onClosed)] {
            if (alive.expired()) return;
            // Cleared before the callback, so that cardUp() is already false there and a new card
            // may be presented.
            _card = nullptr;
            onClosed();
        },
        [alive, onClicked = std::move(onClicked)] {
            if (!alive.expired()) onClicked();
        });
    return true;
}

// AdMob

void LocalAdNetwork::initialize(std::function<void()> onComplete) {
    // An empty callback is accepted and posts nothing.
    if (onComplete) post(std::move(onComplete));
}

std::shared_ptr<AdMobInterstitialAd> LocalAdNetwork::createInterstitialAd(const std::string& unitId) {
    return std::make_shared<LocalAdMobAd<AdMobInterstitialAd>>(*this, unitId);
}

std::shared_ptr<AdMobRewardedAd> LocalAdNetwork::createRewardedAd(const std::string& unitId) {
    return std::make_shared<LocalAdMobAd<AdMobRewardedAd>>(*this, unitId);
}

std::shared_ptr<AdMobBannerView> LocalAdNetwork::createBannerView(const std::string& unitId, AdSize, AdPosition) {
    return std::make_shared<LocalBannerView>(*this, unitId);
}

// AppLovin MAX

void LocalAdNetwork::initializeSdk() {
    // Without a key no event follows, and later loads fail because the SDK is not marked as
    // started.
    if (_appLovinKey.empty()) {
        Log::warning("AppLovin: no SDK key is set; the SDK does not start");
        return;
    }
    post([this] {
        // Set at delivery, not at the call. AppLovin loads read it when they are called, so a load
        // in the same frame as initializeSdk() fails; start loading from OnSdkInitializedEvent.
        _appLovinStarted = true;
        OnSdkInitializedEvent();
    });
}

void LocalAdNetwork::loadInterstitial(const std::string& unitId) {
    const bool fail = unitId.empty() || !_appLovinStarted || behaviour(kAppLovin).failLoad;
    post([this, unitId, fail] {
        if (fail) {
            OnInterstitialLoadFailedEvent(unitId, unitId.empty() ? "MaxError(code -5001, no ad unit identifier)"
                                                                 : std::string("MaxError(code 204, ") + kNoFill + ")");
            return;
        }
        // Both formats share one map. The prefixes "i:" and "r:" keep an interstitial and a
        // rewarded advertisement with the same unit identifier apart.
        _appLovinReady["i:" + unitId] = true;
        OnInterstitialLoadedEvent(unitId);
    });
}

bool LocalAdNetwork::isInterstitialReady(const std::string& unitId) const {
    auto it = _appLovinReady.find("i:" + unitId);
    return it != _appLovinReady.end() && it->second;
}

void LocalAdNetwork::showInterstitial(const std::string& unitId) {
    const bool ready = isInterstitialReady(unitId);
    // Cleared whatever the outcome: a show that fails also uses up the load, and the unit has to
    // be loaded again.
    _appLovinReady["i:" + unitId] = false;
    // Close and click are posted rather than raised, so their handlers run in a later update() and
    // not inside the card's button handler.
    const bool shown =
        ready && !behaviour(kAppLovin).failShow &&
        present(
            kAppLovin, false, [this, unitId] { post([this, unitId] { OnInterstitialHiddenEvent(unitId); }); },
            [this, unitId] { post([this, unitId] { OnInterstitialClickedEvent(unitId); }); });
    if (!shown) {
        // Code -24 means nothing was loaded. Code -23 covers a loaded unit that could not be
        // shown, with a text that depends on whether a card is up.
        const std::string error =
            !ready ? "MaxError(code -24, no advertisement ready)"
                   : std::string("MaxError(code -23, ") + (cardUp() ? kAlreadyShowing : kShowFailed) + ")";
        post([this, unitId, error] { OnInterstitialAdFailedToDisplayEvent(unitId, error); });
        return;
    }
    post([this, unitId] { OnInterstitialDisplayedEvent(unitId); });
}

void LocalAdNetwork::loadRewardedAd(const std::string& unitId) {
    // Evaluated at the call, as for interstitials: the unit, the started flag and the failure
    // setting of this moment decide the result.
    const bool fail = unitId.empty() || !_appLovinStarted || behaviour(kAppLovin).failLoad;
    post([this, unitId, fail] {
        if (fail) {
            OnRewardedAdLoadFailedEvent(unitId, unitId.empty() ? "MaxError(code -5001, no ad unit identifier)"
                                                               : std::string("MaxError(code 204, ") + kNoFill + ")");
            return;
        }
        _appLovinReady["r:" + unitId] = true;
        OnRewardedAdLoadedEvent(unitId);
    });
}

bool LocalAdNetwork::isRewardedAdReady(const std::string& unitId) const {
    auto it = _appLovinReady.find("r:" + unitId);
    return it != _appLovinReady.end() && it->second;
}

void LocalAdNetwork::showRewardedAd(const std::string& unitId) {
    const bool ready = isRewardedAdReady(unitId);
    _appLovinReady["r:" + unitId] = false;
    const bool shown = ready && !behaviour(kAppLovin).failShow &&
                       present(
                           kAppLovin, true,
                           [this, unitId] {
                               // One posted event raises both, so the reward reaches the game
                               // before the hidden event and in the same frame. The card offers no
                               // way to close without the reward.
                               post([this, unitId] {
                                   OnRewardedAdReceivedRewardEvent(unitId);
                                   OnRewardedAdHiddenEvent(unitId);
                               });
                           },
                           [this, unitId] { post([this, unitId] { OnRewardedAdClickedEvent(unitId); }); });
    if (!shown) {
        const std::string error =
            !ready ? "MaxError(code -24, no advertisement ready)"
                   : std::string("MaxError(code -23, ") + (cardUp() ? kAlreadyShowing : kShowFailed) + ")";
        post([this, unitId, error] { OnRewardedAdFailedToDisplayEvent(unitId, error); });
        return;
    }
    // Displayed and revenue are raised together once the card is up, without waiting for it to
    // close.
    post([this, unitId] {
        OnRewardedAdDisplayedEvent(unitId);
        OnRewardedAdRevenuePaidEvent(unitId);
    });
}

// Plavo Ads

void LocalAdNetwork::initialize(const std::string& gameId, bool, PlavoAdsInitializationListener* listener) {
    // The listener is kept as a plain pointer until delivery and has to live that long; null is
    // allowed and just gets no answer.
    post([this, gameId, listener] {
        if (gameId.empty()) {
            if (listener)
                listener->OnInitializationFailed(PlavoAdsInitializationError::InvalidArgument, "no game identifier");
            return;
        }
        _plavoStarted = true;
        if (listener) listener->OnInitializationComplete();
    });
}

void LocalAdNetwork::load(const std::string& unit, PlavoAdsLoadListener* listener) {
    post([this, unit, listener] {
        // Tested at delivery, unlike the AppLovin loads. The queue keeps its order, so a load
        // called right after a valid initialize() in the same frame finds the network started.
        if (!_plavoStarted || unit.empty() || behaviour(kPlavoAds).failLoad) {
            // The first cause that applies is reported: not started, then an empty unit, then no
            // fill.
            const auto error = !_plavoStarted ? PlavoAdsLoadError::InitializeFailed
                               : unit.empty() ? PlavoAdsLoadError::InvalidArgument
                                              : PlavoAdsLoadError::NoFill;
            if (listener) listener->OnPlavoAdsFailedToLoad(unit, error, !_plavoStarted ? "not initialized" : kNoFill);
            return;
        }
        _plavoLoaded[unit] = true;
        if (listener) listener->OnPlavoAdsAdLoaded(unit);
    });
}

void LocalAdNetwork::show(const std::string& unit, PlavoAdsShowListener* listener) {
    // The lookup adds a false entry for an unknown unit, which then counts as not loaded.
    const bool ready = _plavoLoaded[unit];
    _plavoLoaded[unit] = false;
    const bool up = cardUp();
    // The rewarded flag comes from the unit's name, case included: "Rewarded_Android" counts as
    // rewarded, "rewarded_android" does not. It only influences which house advertisement is
    // chosen.
    const bool shown = ready && !behaviour(kPlavoAds).failShow &&
                       present(
                           kPlavoAds, unit.find("Rewarded") != std::string::npos,
                           [this, unit, listener] {
                               // The listener has to stay valid until the card is closed and this
                               // event is delivered. Completed is the one state reported, since
                               // the card cannot be skipped early.
                               post([unit, listener] {
                                   if (listener)
                                       listener->OnPlavoAdsShowComplete(unit, PlavoAdsShowCompletionState::Completed);
                               });
                           },
                           [this, unit, listener] {
                               post([unit, listener] {
                                   if (listener) listener->OnPlavoAdsShowClick(unit);
                               });
                           });
    if (!shown) {
        // A missing load outranks a card already up: showing an unloaded unit over another
        // advertisement reports NotReady, not AlreadyShowing.
        const auto error = !ready ? PlavoAdsShowError::NotReady
                           : up   ? PlavoAdsShowError::AlreadyShowing
                                  : PlavoAdsShowError::InternalError;
        const std::string message = !ready ? "no advertisement loaded for this unit"
                                    : up   ? kAlreadyShowing
                                           : kShowFailed;
        post([unit, listener, error, message] {
            if (listener) listener->OnPlavoAdsShowFailure(unit, error, message);
        });
        return;
    }
    post([unit, listener] {
        if (listener) listener->OnPlavoAdsShowStart(unit);
    });
}

}  // namespace vx
