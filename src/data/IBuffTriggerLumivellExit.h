#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuff;
}

namespace Cindral::Dungeon::Data {

// A buff that answers a trigger with an effect task: asked of the player side's buffs when a
// unit leaves the side's data-net range; the task runs on that unit.
class IBuffTriggerLumivellExit : public virtual IBuff {
public:
    // A fresh task at each request.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTask() { return NewTaskLumivellExit(); }

protected:
    // Each trigger has a hook of its own, so one kind can answer several triggers with
    // different tasks; callers go through the trigger's interface.
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellExit() = 0;
};

} // namespace Cindral::Dungeon::Data
