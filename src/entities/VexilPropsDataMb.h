#pragma once

#include "entities/VexilProps.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy prop; placed without a definition, it takes a random one from
// the mission.
class VexilPropsDataMb : public EntityDataMb<NodeVexilProps, VexilProps> {
protected:
    void OnSetup() override { TakeRandomDefinition(RANDOM_DEFINITION::VEXIL_PROPS, "VexilPropsDataMb"); }
};

} // namespace Cindral::Dungeon::Entities
