#pragma once

#include "entities/MorvaneInfiltrator.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeMorvaneInfiltrator.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Morvane infiltrator troop.
class MorvaneInfiltratorDataMb : public EntityDataMb<NodeMorvaneInfiltrator, MorvaneInfiltrator> {};

} // namespace Cindral::Dungeon::Entities
