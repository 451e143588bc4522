/*
 * Declares a constraint that accepts a single node class.
 */
#pragma once

#include "data/BuffConstraintType.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Data {

// Spares includers from instantiating the template, so the forward declaration suffices.
extern template class BuffConstraintType<Entities::NodeForgewright>;

// Only commander units.
class BuffConstraintForgewright : public BuffConstraintType<Entities::NodeForgewright> {};

} // namespace Cindral::Dungeon::Data
