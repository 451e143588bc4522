#pragma once

#include "data/BuffDeadScan.h"
#include "tasks/buffs/ITaskBuffHit.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Entities {
class INodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// When a unit of a side other than the player's hits the holder, one cognition point for the
// holder's side, shown over the holder; a hit by the player's units or by nothing gives none.
class TaskBuffDeadScanHit : public TaskBuff<Data::BuffDeadScan>, public virtual ITaskBuffHit {
public:
    TaskBuffDeadScanHit& SetSource(Entities::INodePlayer* hitBy) override
    {
        source = hitBy;
        return *this;
    }
    Entities::INodePlayer* GetSource() const { return source; }

    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodePlayer* source = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
