#pragma once

#include "entities/Generator.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeGenerator.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the shield generator; placed without a definition, it takes a random one from
// the mission.
class GeneratorDataMb : public EntityDataMb<NodeGenerator, Generator> {
protected:
    void OnSetup() override { TakeRandomDefinition(RANDOM_DEFINITION::GENERATOR, "GeneratorDataMb"); }
};

} // namespace Cindral::Dungeon::Entities
