#pragma once

#include "tasks/exploration/NodeDungeonEventData.h"

namespace Cindral::Dungeon::Exploration {

// The record of the ordinary event node of a room.
class NodeDungeonEventDefaultData : public NodeDungeonEventData {
};

} // namespace Cindral::Dungeon::Exploration
