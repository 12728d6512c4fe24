#pragma once

#include <functional>
#include <string>

namespace vx {

// The platform's game services (leaderboards, achievements) and the local user's sign-in.
class GameServices {
public:
    using SignedIn = std::function<void(bool success, const std::string& error)>;
    virtual ~GameServices() = default;
    virtual bool isAvailable() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const SignedIn& done) = 0;  // the handler is kept by the caller
    virtual std::string localUser() const = 0;            // the signed-in user in text form
};

// A desktop has no game services: never available, nobody signed in.
class NoGameServices : public GameServices {
public:
    bool isAvailable() const override { return false; }
    bool isAuthenticated() const override { return false; }
    void authenticate(const SignedIn& done) override {
        if (done) done(false, "no game services on this platform");
    }
    std::string localUser() const override { return {}; }
};

}  // namespace vx
