#pragma once

#include "blackbox/ActionItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Battle::Actions {

// An event's heal of one life pool of a unit, at once, up to the pool's maximum.
// A unit of the player's side then has its party panel entry refreshed.
class ActionDungeonINodeDestroyableHeal : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionDungeonINodeDestroyableHeal(Entities::INodeDestroyable* unit, Entities::EntityLife::TYPE type, int value)
        : ActionItem(unit), type(type), value(value)
    {
    }

    // The amount the action works with (for a damage, after the cut).
    int GetValue() const { return value; }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::EntityLife::TYPE type;
    int value;
};

} // namespace Cindral::Dungeon::Battle::Actions
