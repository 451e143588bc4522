#pragma once

#include "ui/mission/UIBtn.h"

namespace Cindral::Dungeon::UI {

// The meta bar's menu button.
class UIBtnMenu : public UIBtn {};

} // namespace Cindral::Dungeon::UI
