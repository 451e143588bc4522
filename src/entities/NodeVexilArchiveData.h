#pragma once

#include "entities/NodeVexilSkillOwnerData.h"

namespace Cindral::Dungeon::Entities {

class NodeVexilArchive;
class VexilArchive;

// The saved record of the enemy archive.
class NodeVexilArchiveData : public NodeVexilSkillOwnerData<NodeVexilArchive, VexilArchive> {};

} // namespace Cindral::Dungeon::Entities
