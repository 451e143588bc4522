#pragma once

#include "ui/UIWindowMenuPauseBase.h"

namespace Cindral::Dungeon::UI {

// The hub's pause window, set up by the hub's window host (UIWindowMenuPauseBase::Setup), on a
// context layer of its own while open. Back to game closes the windows and also drops the
// temporary layer the hub pushed when pausing; a window opened from the menu in its place keeps
// that layer, so it goes once, when the player returns to the game.
class UIWindowMenuPause : public UIWindowMenuPauseBase {
public:
    bool isBackToGame = false;

    void BtnBackGame() override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void Reopen() override;
};

} // namespace Cindral::Dungeon::UI
