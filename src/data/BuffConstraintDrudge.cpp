/*
 * Instantiates the drudge constraint once, where NodeDrudge is a complete type.
 */
#include "data/BuffConstraintDrudge.h"

#include "entities/NodeDrudge.h"

namespace Cindral::Dungeon::Data {

template class BuffConstraintType<Entities::NodeDrudge>;

} // namespace Cindral::Dungeon::Data
