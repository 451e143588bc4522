#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// The player's selection of a unit: its own cells stop blocking its paths (rescanned), then its
// selection trigger, the skill bar's melee mark (shown when a hostile unit holds it in melee,
// else hidden), for a destroyable its life bar and its name in grey until force-hidden, the
// selection marker, and the battle interface's buff panel and skill bar for this unit.
class ActionINodeControllableSelectMe : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableSelectMe(Entities::INodeControllable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
