#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Actions {

// The drone belongs to the commander; when that commander carries the drone's launcher, the
// drone gets the launcher's data-net radius. Its step turns the following on.
class ActionNodeOrbdroneSetOwner : public Blackbox::Actions::ActionItem<Entities::NodeOrbdrone*> {
public:
    ActionNodeOrbdroneSetOwner(Entities::NodeOrbdrone* drone, Entities::NodeForgewright* commander);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::NodeForgewright* commander;
};

} // namespace Cindral::Dungeon::Actions
