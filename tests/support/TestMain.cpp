#include <gtest/gtest.h>

#include "platform/core/Log.h"

// Tests read the log through LogCapture; the terminal stays readable.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    vx::Log::setQuiet(true);
    return RUN_ALL_TESTS();
}
