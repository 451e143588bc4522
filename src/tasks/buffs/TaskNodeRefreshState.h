#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Refreshes one entity's state through all its capabilities, with the data-net overlay and every
// alien-tech buff when asked. Here: it notes the call; the refreshes come with the capabilities'
// work.
class TaskNodeRefreshState : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeRefreshState(Entities::INode* node, bool refreshLumivell, bool refreshAlienTech);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::string nodeName;
    bool refreshLumivell;
    bool refreshAlienTech;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
