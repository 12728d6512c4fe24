#pragma once

#include <gtest/gtest.h>

#include "content/Resources.h"
#include "content/scenes/GameScene.h"
#include "platform/core/Runtime.h"
#include "platform/resources/Resources.h"

// One match stage for a whole test suite: building the stadium is the slow part. Each suite that
// derives from it (StageSuite<MySuite>) gets its own runtime and stage.
template <class Suite>
class StageSuite : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        content::registerResources();
        rt = new vx::Runtime;
        rt->beginBuild();
        stage = content::buildMatchStage();
        rt->endBuild();
        rt->tick(kFrame);
    }
    static void TearDownTestSuite() {
        delete rt;
        rt = nullptr;
        vx::Resources::reset();
    }

    static inline vx::Runtime* rt = nullptr;
    static inline content::MatchStage stage;
};
