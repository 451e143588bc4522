#pragma once

#include "tasks/interactive/ITaskIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A content task a trigger-all zone runs in place of firing its objects: it is also told the
// zone that runs it.
class ITaskIAreaTriggerTask : public virtual ITaskIAreaTrigger {
public:
    virtual void SetAreaTriggerTask(Entities::IAreaTrigger* value) = 0;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
