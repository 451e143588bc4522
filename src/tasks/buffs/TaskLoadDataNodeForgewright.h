#pragma once

#include "blackbox/ITaskLoadData.h"
#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// After a load, shows a downed commander as downed: when it is revivable it queues
// "Reanimate_State" 1 on its model's animator, and when it is also dead the melee death
// trigger. The animator steps are laid as callback steps until the presentation steps come.
class TaskLoadDataNodeForgewright : public Blackbox::Tasks::TaskItem<Brasswick::Engine::ObjectRef<Entities::NodeForgewright>>,
                                    public Blackbox::Tasks::ITaskLoadData {
public:
    explicit TaskLoadDataNodeForgewright(Entities::NodeForgewright* unit);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
