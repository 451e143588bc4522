#pragma once

#include "ui/UIWindowMenuPauseBase.h"

namespace Cindral::Dungeon::UI {

// The hub's pause window, set up by the hub's window host (UIWindowMenuPauseBase::Setup). It holds
// the callbacks it was given.
class UIWindowMenuPause : public UIWindowMenuPauseBase { };

} // namespace Cindral::Dungeon::UI
