#pragma once

#include "tasks/buffs/ITaskBuff.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The task a buff runs when its holder kills; it also learns who was killed.
class ITaskBuffKill : public virtual ITaskBuff {
public:
    virtual ITaskBuffKill& SetTarget(Entities::INodeDestroyable* target) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
