/*
 * Holds the program's single explicit instantiation of this check; its dynamic_cast needs the
 * complete node class.
 */
#include "data/BuffConstraintRaggant.h"

#include "entities/NodeVexilRaggant.h"

namespace Cindral::Dungeon::Data {

template class BuffConstraintType<Entities::NodeVexilRaggant>;

} // namespace Cindral::Dungeon::Data
