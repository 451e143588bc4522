#pragma once

#include "ui/mission/UIBtn.h"

namespace Cindral::Dungeon::UI {

// The battle screen's data-net button: held down, it shows the data-net view.
class UIBtnLumivell : public UIBtn {};

} // namespace Cindral::Dungeon::UI
