#pragma once

#include "ui/UIWindowSettingsBase.h"

namespace Cindral::Dungeon::UI {

// The reduced settings window: quality and the three volumes.
class UIWindowSettingsConsole : public UIWindowSettingsBase {};

} // namespace Cindral::Dungeon::UI
