#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Shows a default node's trigger marker, unless its event runs by
// itself. The scale is the node's; the marker keeps its own size.
class TaskINodeDungeonEventDefaultShow : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    TaskINodeDungeonEventDefaultShow(Entities::INodeDungeonEvent* node, float scale) : TaskItem(node), scale(scale) {}

    float GetScale() const { return scale; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    float scale;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
