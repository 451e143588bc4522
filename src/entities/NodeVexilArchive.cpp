/*
 * Instantiates the three template layers of the archive's node from their .inl bodies, for its own
 * node, record and entity types.
 */
#include "entities/NodeVexilArchive.h"

#include "entities/NodeVexilArchiveData.h"
#include "entities/NodeVexilSkillOwner.inl"
#include "entities/VexilArchive.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilArchive, NodeVexilArchiveData, VexilArchive>;
template class NodeSkilledMapObject<NodeVexilArchive, NodeVexilArchiveData, VexilArchive>;
template class NodeVexilSkillOwner<NodeVexilArchive, NodeVexilArchiveData, VexilArchive>;

NodeVexilArchive::NodeVexilArchive() = default;

// Defined here, where the record type is complete.
NodeVexilArchive::~NodeVexilArchive() = default;

} // namespace Cindral::Dungeon::Entities
