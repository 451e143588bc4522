#pragma once

#include "tasks/exploration/NodeDungeonEventData.h"

namespace Cindral::Dungeon::Exploration {

// The record of an event node that shows nothing of its own.
class NodeDungeonEventEmptyData : public NodeDungeonEventData {
};

} // namespace Cindral::Dungeon::Exploration
