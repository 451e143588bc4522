#pragma once

#include "tasks/buffs/ITaskBuffKill.h"
#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The buff effect task under its own class; running it notes its class and changes nothing.
class TaskBuffCognitionPerKill : public TaskBuffEffect, public virtual ITaskBuffKill {
public:
    TaskBuffCognitionPerKill& SetTarget(Entities::INodeDestroyable* killed) override
    {
        target = killed;
        return *this;
    }
    Entities::INodeDestroyable* GetTarget() const { return target; }

private:
    Entities::INodeDestroyable* target = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
