#pragma once

#include "blackbox/ActionItem.h"
#include "entities/EntityLife.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Battle::Actions {

// An event's damage to one life pool of a unit, at once: it never takes the pool below 1 (a value
// that would is cut to the pool's value less 1, so a pool at 0 gains 1 where its maximum allows).
// A unit of the player's side then has its party panel entry refreshed.
class ActionDungeonINodeDestroyableDamage : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionDungeonINodeDestroyableDamage(Entities::INodeDestroyable* unit, Entities::EntityLife::TYPE type, int value)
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
