#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/Network.h"
#include "platform/services/DeviceServices.h"
#include "shell/ZoltAdManager.h"
#include "shell/ZoltAdMobManager.h"
#include "shell/ZoltAppLovinManager.h"
#include "shell/ZoltPlavoAdsManager.h"
#include "shell/ZoltSettings.h"

using Shows = std::vector<std::string>;

// A device network whose reachability and ping a test decides.
class FakeNetwork : public vx::Network {
public:
    vx::NetworkReachability reachability = vx::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool pingAnswers = true;
    std::vector<std::string> pinged;

    vx::NetworkReachability internetReachability() const override { return reachability; }
    std::unique_ptr<vx::PingProbe> ping(const std::string& address) override {
        pinged.push_back(address);
        return std::make_unique<Probe>(address, pingAnswers);
    }

private:
    struct Probe : vx::PingProbe {
        Probe(std::string a, bool answers) : _address(std::move(a)), _answers(answers) {}
        bool done() override { return _answers; }
        const std::string& address() const override { return _address; }
        std::string _address;
        bool _answers;
    };
};

// The three networks started on the local stand-in, with the account settings of the shipped file's
// forms, and a device network the test controls. Each network shown or refused is recorded.
struct AdRotationStage {
    static constexpr float kFrame = 1.0f / 60.0f;

    vx::Runtime rt;
    vx::LogCapture log;
    FakeNetwork* network = nullptr;
    std::vector<std::string> shows;  // "AdMob interstitial shown", "AppLovin interstitial refused", ...
    vx::Event<const std::string&, const std::string&, bool>::Token token;

    explicit AdRotationStage(const std::vector<std::pair<std::string, vx::LocalAdBehaviour>>& behaviours = {}) {
        ZoltSettings s;
        s.admobInterstitialUnitId = "ca-app-pub-4821596603712048/7315926840";
        s.admobBannerUnitId = "ca-app-pub-4821596603712048/2948157306";
        s.appLovinSdkKey = std::string(86, 'k');
        s.appLovinInterstitialUnitId = "3f9a1c6e2b7d4058";
        s.plavoAdsGameId = "4185302";
        ZoltSettings::current() = s;
        auto fake = std::make_unique<FakeNetwork>();
        network = fake.get();
        vx::DeviceServices::current().setNetwork(std::move(fake));
        for (auto& [name, b] : behaviours) local().setBehaviour(name, b);
        token = ZoltAdManager::EventAdShow.add([this](const std::string& net, const std::string& kind, bool shown) {
            shows.push_back(net + " " + kind + (shown ? " shown" : " refused"));
        });
        ZoltAdMobManager::Instance().Init();
        ZoltAppLovinManager::Instance().Init();
        ZoltPlavoAdsManager::Instance().Init();
        run(0.1f);  // every network answers its start and its first load
    }
    ~AdRotationStage() {
        ZoltAdManager::EventAdShow.remove(token);
        ZoltSettings::current() = ZoltSettings{};
    }

    vx::LocalAdNetwork& local() { return vx::AdNetworks::current().local(); }
    ZoltAdManager& ads() { return ZoltAdManager::Instance(); }

    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) rt.tick(kFrame);
    }
    // Waits out the card's minimum time, closes it and lets the closing events arrive.
    bool closeCard() {
        vx::LocalAdCard* card = local().card();
        if (!card) return false;
        run(vx::LocalAdCard::kMinimumSeconds + 0.05f);
        if (!card->close()) return false;
        run(0.1f);
        return true;
    }
};
