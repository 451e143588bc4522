#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Actions {

// The sniper's overwatch ends: its record stops watching and its zone leaves the registry at
// once (the sniper keeps it as its last zone, and its watched direction); on screen it stands up
// with its sound as its models leave the overwatch stance. Nothing without a sniper.
class ActionNodeVexilSorvethOverwatchDeactive : public Blackbox::Actions::ActionItem<Entities::NodeVexilSorveth*> {
public:
    explicit ActionNodeVexilSorvethOverwatchDeactive(Entities::NodeVexilSorveth* sorveth) : ActionItem(sorveth) {}

    void ManageGameEffects() override;
    void ManageSteps() override;

    static constexpr const char* STAND_UP = "event:/ANIMATIONS_PERSONNAGES/VEXIL_SORVETH/M_Anim_VexilSORVETH_StandUP";
    static constexpr const char* OVERWATCH_VALUE = "Overwatch_Value";
};

} // namespace Cindral::Dungeon::Actions
