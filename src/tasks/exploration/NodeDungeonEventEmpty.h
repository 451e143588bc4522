#pragma once

#include "tasks/exploration/NodeDungeonEvent.h"

namespace Cindral::Dungeon::Exploration {

// An event node that shows nothing of its own, over NodeDungeonEventEmptyData.
class NodeDungeonEventEmpty : public NodeDungeonEvent {
public:
    NodeDungeonEventEmpty();

    std::shared_ptr<Blackbox::Tasks::Task> GetTaskShow(float scale) override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskHide() override;

protected:
    bool AcceptsData(const NodeDungeonEventData& record) const override;
};

} // namespace Cindral::Dungeon::Exploration
