#pragma once

#include "tasks/buffs/ITaskBuff.h"

namespace Cindral::Dungeon::Entities {
class INodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The task a buff runs when its holder is hit; it also learns who hit.
class ITaskBuffHit : public virtual ITaskBuff {
public:
    virtual ITaskBuffHit& SetSource(Entities::INodePlayer* source) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
