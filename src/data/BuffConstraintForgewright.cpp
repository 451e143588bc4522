/*
 * Instantiates the commander constraint once, where NodeForgewright is a complete type.
 */
#include "data/BuffConstraintForgewright.h"

#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Data {

template class BuffConstraintType<Entities::NodeForgewright>;

} // namespace Cindral::Dungeon::Data
