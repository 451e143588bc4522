#pragma once

#include "ui/buttons/UiButtonGamepadScrollbarLogs.h"

namespace Cindral::Dungeon::UI {

// The skill grid scrolls as the logs do.
class UiButtonGamepadScrollbarSkills : public UiButtonGamepadScrollbarLogs {};

} // namespace Cindral::Dungeon::UI
