#pragma once

#include "entities/MitesTrap.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeMitesTrap.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the swarm trap.
class MitesTrapDataMb : public EntityDataMb<NodeMitesTrap, MitesTrap> {};

} // namespace Cindral::Dungeon::Entities
