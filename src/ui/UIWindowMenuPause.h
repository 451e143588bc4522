#pragma once

#include "ui/UIWindowMenuPauseBase.h"

namespace Cindral::Dungeon::UI {

// The hub's pause window, set up by the hub's window host (UIWindowMenuPauseBase::Setup). Its
// buttons (resume, save, load, settings, difficulty, main menu, quit) come with the pause menu's
// own work; until then the callbacks it was given are all it holds.
class UIWindowMenuPause : public UIWindowMenuPauseBase { };

} // namespace Cindral::Dungeon::UI
