#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Dungeon::Battle::Actions {

// Recomputes the cells under a spawn zone where it stands now. Noted
// "ActionIAreaSpawnRefreshGridNode <zone object>"; queues no steps.
class ActionIAreaSpawnRefreshGridNode : public Blackbox::Actions::ActionItem<Entities::IAreaSpawn*> {
public:
    explicit ActionIAreaSpawnRefreshGridNode(Entities::IAreaSpawn* zone) : ActionItem(zone) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
