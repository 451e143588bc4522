#pragma once

#include "ui/battle/UIAwakeLevel.h"

namespace Cindral::Dungeon::UI {

// The awakening panel's own gauge: the gauge without the modifier buttons.
class UIAwakeLevelPopup : public UIAwakeLevel {
public:
    void Refresh() override { RefreshGauge(); }
};

} // namespace Cindral::Dungeon::UI
