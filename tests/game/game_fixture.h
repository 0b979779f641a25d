#pragma once
// A fresh game for each test: program-start state, the built-in resources,
// and a temporary folder for the button-map files the set-ups write.
#include <gtest/gtest.h>

#include "game/fighter_pair.h"
#include "game/form.h"
#include "resources/game_resources.h"
#include "tests/support/temp_dir.h"
#include "tools/sim_runner.h"

namespace zuvo::testing {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::ResetGameState();
        RegisterGameResources();
    }
    void TearDown() override { sim::ResetGameState(); }

    // Init without a display: every media call does nothing, so the scene
    // machine runs on its own.
    void StartWithoutDisplay() { gc.Init(); }

    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) gc.Frame(nullptr);
    }

    ScopedTempDir dir_;
    GameContext& gc = gMatch.context;
};

}  // namespace zuvo::testing
