#pragma once

#include "hub/SLOT.h"

#include <array>

namespace Cindral::Hub {

// The commander's slots grouped by the part of the model that shows them.
class CustomizationConfig {
public:
    static constexpr std::array<SLOT, 4> SLOT_BODY{SLOT::HEAD, SLOT::TORSO, SLOT::ARMS, SLOT::LEGS};
    static constexpr std::array<SLOT, 4> SLOT_BACKPACK{SLOT::BACKPACK_1, SLOT::BACKPACK_2, SLOT::BACKPACK_3,
                                                       SLOT::BACKPACK_KYRATHI};
    static constexpr std::array<SLOT, 2> SLOT_WEAPON{SLOT::WEAPON_LEFT, SLOT::WEAPON_RIGHT};
    static constexpr std::array<SLOT, 2> SLOT_TENTACLE{SLOT::TENTACLE_LEFT, SLOT::TENTACLE_RIGHT};

    // Shown through the model's backpack rather than a slot of its own.
    static constexpr bool IsBackpack(SLOT slot)
    {
        for (const SLOT backpack : SLOT_BACKPACK) {
            if (backpack == slot) return true;
        }
        return false;
    }
};

} // namespace Cindral::Hub
