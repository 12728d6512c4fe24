#pragma once

#include "platform/services/ScreenCapture.h"

namespace vx {

// Screen capture for runs that draw nothing: counts the requests and answers each at once with
// the set answer (by default: nothing saved, there being no screen).
class RecordingScreenCapture : public ScreenCapture {
public:
    int requests = 0;
    ScreenCaptureResult answer{false, "", "nothing is drawn in this run"};

    void capture(Done done) override {
        ++requests;
        if (done) done(answer);
    }
};

}  // namespace vx
