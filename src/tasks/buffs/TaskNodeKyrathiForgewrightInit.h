#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The sect commander's customised model at its initialisation: built, then, a frame later once its
// objects exist, refreshed, and the model's attachment points collected anew.
class TaskNodeKyrathiForgewrightInit : public Blackbox::Tasks::TaskItem<Entities::NodeKyrathiForgewright*> {
public:
    explicit TaskNodeKyrathiForgewrightInit(Entities::NodeKyrathiForgewright* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
