#pragma once

#include "data/BuffConstraintType.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRaggant;
}

namespace Cindral::Dungeon::Data {

extern template class BuffConstraintType<Entities::NodeVexilRaggant>;

// Only the enemy's Raggant melee units.
class BuffConstraintRaggant : public BuffConstraintType<Entities::NodeVexilRaggant> {};

} // namespace Cindral::Dungeon::Data
