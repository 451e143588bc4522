#pragma once

#include "tasks/exploration/NodeDungeonEvent.h"

namespace Cindral::Dungeon::Exploration {

// The ordinary event node of a room, over NodeDungeonEventDefaultData.
class NodeDungeonEventDefault : public NodeDungeonEvent {
public:
    NodeDungeonEventDefault();

    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override;

protected:
    bool AcceptsData(const NodeDungeonEventData& record) const override;
};

} // namespace Cindral::Dungeon::Exploration
