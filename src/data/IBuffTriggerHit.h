#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuffHit;
}

namespace Cindral::Dungeon::Data {

// A buff that answers a trigger with an effect task: run when the holder is hit; the task also
// learns who hit.
class IBuffTriggerHit : public virtual IBuff {
public:
    // A fresh task at each request.
    std::shared_ptr<Buffs::Tasks::ITaskBuffHit> GetTask() { return NewTaskHit(); }

protected:
    // Each trigger has a hook of its own, so one kind can answer several triggers with
    // different tasks; callers go through the trigger's interface.
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuffHit> NewTaskHit() = 0;
};

} // namespace Cindral::Dungeon::Data
