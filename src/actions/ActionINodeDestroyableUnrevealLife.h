#pragma once

#include "actions/ActionINodeDestroyable.h"

namespace Cindral::Dungeon::Actions {

// Hides a unit's life again: it no longer counts as having been in weak or main data-net
// range; its life bar hides its numbers and the turn-order list is refreshed.
class ActionINodeDestroyableUnrevealLife : public ActionINodeDestroyable {
public:
    explicit ActionINodeDestroyableUnrevealLife(Entities::INodeDestroyable* unit) : ActionINodeDestroyable(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
