#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuff;
}

namespace Cindral::Dungeon::Data {

// A buff that answers a trigger with an effect task: asked of the player side's buffs when a
// unit enters the side's data-net range from outside it; the task runs on that unit.
class IBuffTriggerLumivellEnter : public virtual IBuff {
public:
    // A fresh task at each request.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTask() { return NewTaskLumivellEnter(); }

protected:
    // Each trigger has a hook of its own, so one kind can answer several triggers with
    // different tasks; callers go through the trigger's interface.
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellEnter() = 0;
};

} // namespace Cindral::Dungeon::Data
