#pragma once

#include "tasks/exploration/NodeDungeonEventData.h"

namespace Cindral::Dungeon::Exploration {

// The record of a room's ordinary event node; nothing beside the common event record.
class NodeDungeonEventDefaultData : public NodeDungeonEventData {};

} // namespace Cindral::Dungeon::Exploration
