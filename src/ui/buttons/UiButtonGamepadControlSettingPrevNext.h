#pragma once

#include "ui/buttons/UiButtonGamepadControlPrevNext.h"

namespace Cindral::Dungeon::UI {

// A settings row's pair: steps only while its button has the focus.
class UiButtonGamepadControlSettingPrevNext : public UiButtonGamepadControlPrevNext {};

} // namespace Cindral::Dungeon::UI
