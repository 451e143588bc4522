/*
 * Instantiates the template base of the archive's record, with its node and entity types complete.
 */
#include "entities/NodeVexilArchiveData.h"

#include "entities/NodeVexilArchive.h"
#include "entities/NodeVexilSkillOwnerData.inl"
#include "entities/VexilArchive.h"

namespace Cindral::Dungeon::Entities {

template class NodeVexilSkillOwnerData<NodeVexilArchive, VexilArchive>;

} // namespace Cindral::Dungeon::Entities
