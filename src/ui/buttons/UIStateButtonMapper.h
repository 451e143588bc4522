#pragma once

#include "ui/buttons/UIStateButton.h"

namespace Cindral::Dungeon::UI {

// One authored value per button state; a value outside the four states reads `normal`.
template <class T>
struct UIStateButtonMapper {
    T normal{};
    T highlight{};
    T pressed{};
    T disabled{};

    const T& Get(UIStateButton::STATE state) const
    {
        switch (state) {
        case UIStateButton::STATE::HIGHLIGHT: return highlight;
        case UIStateButton::STATE::PRESSED: return pressed;
        case UIStateButton::STATE::DISABLE: return disabled;
        default: return normal;
        }
    }
};

} // namespace Cindral::Dungeon::UI
