#pragma once
// The real form and frame loop on the SDL backend, played by a test: the
// idle handler the game installs is wrapped so that the test's BeforeFrame
// runs before each of the game's frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include "common/main_form.h"
#include "game/form.h"
#include "game/match_record.h"
#include "platform/app.h"
#include "resources/game_resources.h"

namespace zuvo::testing {

class PlayedGame {
public:
    virtual ~PlayedGame() = default;

    // Runs until the form closes.
    void Run() {
        RegisterGameResources();
        ASSERT_TRUE(platform::ApplicationInitialize());
        platform::SetApplicationTitle(kGameTitle);
        platform::FormHandlers handlers;
        handlers.context = this;
        handlers.onShow = &PlayedGame::Show;
        handlers.onKeyDown = [](void*, int32_t key) { gForm1.FormKeyDown(key); };
        handlers.onClose = [](void*) { gForm1.FormClose(); };
        gForm1.handle = platform::CreateMainForm(GameFormDescription(), handlers);
        ASSERT_NE(gForm1.handle, nullptr) << SDL_GetError();
        platform::RunApplication();
    }

protected:
    // Runs once the game's show handler has started the devices.
    virtual void AfterShow() {}
    virtual void BeforeFrame(GameContext& gc) = 0;
    void CloseGame() { platform::CloseForm(gForm1.handle); }

private:
    static void Show(void* self) {
        auto* game = static_cast<PlayedGame*>(self);
        gForm1.FormShow();
        game->AfterShow();
        platform::main_form::Application& app = platform::main_form::App();
        game->gameIdle_ = app.idle;
        game->gameIdleContext_ = app.idleContext;
        if (game->gameIdle_ != nullptr) platform::SetIdleHandler(&PlayedGame::Idle, self);
    }

    static void Idle(void* self, bool* wait) {
        auto* game = static_cast<PlayedGame*>(self);
        *wait = false;
        game->BeforeFrame(gMatch.context);
        if (!platform::FormIsClosed()) game->gameIdle_(game->gameIdleContext_, wait);
    }

    platform::IdleHandler gameIdle_ = nullptr;
    void* gameIdleContext_ = nullptr;
};

}  // namespace zuvo::testing
