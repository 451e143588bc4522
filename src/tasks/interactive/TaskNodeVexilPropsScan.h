#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
class NodeVexilProps;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// A commander scans an enemy prop: the prop ends scanned and pays its rewards. Here: it notes the
// call and marks the prop scanned, with no sound, turn, animation or reward.
class TaskNodeVexilPropsScan : public Blackbox::Tasks::Task {
public:
    TaskNodeVexilPropsScan(Entities::NodeVexilProps* prop, Entities::NodeForgewright* commander)
        : prop(prop), commander(commander)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilProps* prop;
    Entities::NodeForgewright* commander;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
