#include "entities/NodeVexilArchive.h"

#include "entities/VexilArchive.h"
#include "entities/NodeVexilArchiveData.h"
#include "entities/NodeMapObject.inl"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilArchive, NodeVexilArchiveData, VexilArchive>;

NodeVexilArchive::NodeVexilArchive() = default;

NodeVexilArchive::~NodeVexilArchive() = default;

} // namespace Cindral::Dungeon::Entities
