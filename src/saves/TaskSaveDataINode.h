#pragma once

#include "saves/TaskSaveData.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Saves {

// The save step of a grid entity: its pivot's local rotation goes into its Node's record.
class TaskSaveDataINode : public TaskSaveData<Dungeon::Entities::INode> {
public:
    using TaskSaveData::TaskSaveData;

protected:
    // Nothing when the entity has no Node, record or pivot.
    void Setup() override;
};

} // namespace Cindral::Saves
