#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuff;
}

namespace Cindral::Dungeon::Data {

// A buff that answers a trigger with an effect task: run when the holder dies.
class IBuffTriggerDie : public virtual IBuff {
public:
    // A fresh task at each request.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTask() { return NewTaskDie(); }

protected:
    // Each trigger has a hook of its own, so one kind can answer several triggers with
    // different tasks; callers go through the trigger's interface.
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskDie() = 0;
};

} // namespace Cindral::Dungeon::Data
