#pragma once

#include "entities/NodeVexilSkillOwnerData.h"

namespace Cindral::Dungeon::Entities {

class NodeVexilComputer;
class VexilComputer;

// The saved record of the enemy console.
class NodeVexilComputerData : public NodeVexilSkillOwnerData<NodeVexilComputer, VexilComputer> {};

} // namespace Cindral::Dungeon::Entities
