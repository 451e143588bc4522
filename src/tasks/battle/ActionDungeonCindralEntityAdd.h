#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Actions {

// Adds the unit to the mission's player team: a unit the player commands joins the list of
// the player's units once; any other unit changes nothing. Queues no steps.
class ActionDungeonCindralEntityAdd : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionDungeonCindralEntityAdd(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
