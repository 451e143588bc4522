#pragma once

#include "ui/UIPanel.h"

namespace Cindral::Dungeon::UI {

// A value per panel state, set by scene authors.
template <class T>
struct UIPanelStateMap {
    T open{};
    T close{};

    // Anything but CLOSE reads as open.
    const T& Get(UIPanel::STATE state) const { return state == UIPanel::STATE::CLOSE ? close : open; }
};

} // namespace Cindral::Dungeon::UI
