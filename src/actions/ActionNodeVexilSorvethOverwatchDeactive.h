#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Actions {

// The sniper's overwatch ends: its record stops watching and its zone leaves the registry at
// once (the sniper keeps it as its last zone). It queues no step yet. Nothing without a sniper.
class ActionNodeVexilSorvethOverwatchDeactive : public Blackbox::Actions::ActionItem<Entities::NodeVexilSorveth*> {
public:
    explicit ActionNodeVexilSorvethOverwatchDeactive(Entities::NodeVexilSorveth* sorveth) : ActionItem(sorveth) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
