#pragma once

#include "entities/MorvaneThrandel.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeMorvaneThrandel.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the Morvane Thrandel troop.
class MorvaneThrandelDataMb : public EntityDataMb<NodeMorvaneThrandel, MorvaneThrandel> {};

} // namespace Cindral::Dungeon::Entities
