#pragma once

#include "data/BuffConstraintType.h"

namespace Cindral::Dungeon::Entities {
class NodeDrudge;
}

namespace Cindral::Dungeon::Data {

extern template class BuffConstraintType<Entities::NodeDrudge>;

// Only the player's servant troops.
class BuffConstraintDrudge : public BuffConstraintType<Entities::NodeDrudge> {};

} // namespace Cindral::Dungeon::Data
