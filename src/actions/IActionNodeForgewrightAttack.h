#pragma once

#include "actions/IActionINodeAttack.h"
#include "hub/SLOT.h"

namespace Cindral::Dungeon::Actions {

// A commander's weapon attack, which plays the hand of the slot its weapon is in.
class IActionNodeForgewrightAttack : public virtual IActionINodeAttack {
public:
    // Stores the slot (NONE for a skill without equipment) and returns the action.
    virtual IActionNodeForgewrightAttack& SetSlot(Hub::SLOT slot) = 0;
    virtual Hub::SLOT GetSlot() const = 0;
};

} // namespace Cindral::Dungeon::Actions
