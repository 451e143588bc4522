#pragma once

#include "tasks/exploration/NodeDungeonEvent.h"

namespace Cindral::Dungeon::Exploration {

// The ordinary event node of a room, over NodeDungeonEventDefaultData. Here: the record kind;
// its show and hide tasks come with the event work.
class NodeDungeonEventDefault : public NodeDungeonEvent {
public:
    NodeDungeonEventDefault();

protected:
    bool AcceptsData(const NodeDungeonEventData& record) const override;
};

} // namespace Cindral::Dungeon::Exploration
