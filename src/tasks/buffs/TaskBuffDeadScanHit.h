#pragma once

#include "tasks/buffs/ITaskBuffHit.h"
#include "tasks/buffs/TaskBuffEffect.h"

namespace Cindral::Dungeon::Entities {
class INodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The buff effect task under its own class; running it notes its class and changes nothing.
class TaskBuffDeadScanHit : public TaskBuffEffect, public virtual ITaskBuffHit {
public:
    TaskBuffDeadScanHit& SetSource(Entities::INodePlayer* hitBy) override
    {
        source = hitBy;
        return *this;
    }
    Entities::INodePlayer* GetSource() const { return source; }

private:
    Entities::INodePlayer* source = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
