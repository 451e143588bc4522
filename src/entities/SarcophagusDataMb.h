#pragma once

#include "entities/Sarcophagus.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeSarcophagus.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the sarcophagus.
class SarcophagusDataMb : public EntityDataMb<NodeSarcophagus, Sarcophagus> {};

} // namespace Cindral::Dungeon::Entities
