#pragma once

#include "data/IBuff.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuff;
}

namespace Cindral::Dungeon::Data {

// A buff that answers a trigger with an effect task: declared for side-wide buffs at the end of
// their owner's turn; no turn rule asks for it yet.
class IBuffPlayerTriggerEndTurnOwner : public virtual IBuff {
public:
    // A fresh task at each request.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> GetTask() { return NewTaskEndTurnOwner(); }

protected:
    // Each trigger has a hook of its own, so one kind can answer several triggers with
    // different tasks; callers go through the trigger's interface.
    virtual std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndTurnOwner() = 0;
};

} // namespace Cindral::Dungeon::Data
