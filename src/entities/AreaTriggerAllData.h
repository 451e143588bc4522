#pragma once

#include "entities/AreaTriggerData.h"
#include "tasks/interactive/INodeInteractiveHandle.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {
class ITaskIAreaTriggerTask;
}

namespace Cindral::Dungeon::Entities {

// A trigger-all zone's record: beside the shared fields, the interactive objects it fires (an
// empty entry for a placed object that is not interactive, or one since destroyed), the content
// task it runs, a flag saved for the room's scripts and whether the enemy-activity banner is off.
// The objects and the task are run-time links: a restored record takes them from the live one.
class AreaTriggerAllData : public AreaTriggerData {
public:
    std::vector<Interactive::Tasks::INodeInteractiveHandle> nodeInteractivesToTrigger;
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTriggerTask> task;
    bool isExecuted = false;
    bool deactiveVexilActivityUi = false;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void InjectKind(AreaTriggerData& old, AreaTriggerData& loaded) override;
};

} // namespace Cindral::Dungeon::Entities
