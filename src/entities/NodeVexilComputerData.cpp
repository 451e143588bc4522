/*
 * Instantiates the template base of the console's record, with its node and entity types complete.
 */
#include "entities/NodeVexilComputerData.h"

#include "entities/NodeVexilComputer.h"
#include "entities/NodeVexilSkillOwnerData.inl"
#include "entities/VexilComputer.h"

namespace Cindral::Dungeon::Entities {

template class NodeVexilSkillOwnerData<NodeVexilComputer, VexilComputer>;

} // namespace Cindral::Dungeon::Entities
