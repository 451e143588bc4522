#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerHit.h"

namespace Cindral::Dungeon::Data {

// A cognition point for the holder's side each time it is hit by a foe of the player. A holder keeps at most one.
class BuffDeadScan : public BuffClass<BuffDeadScan>, public virtual IBuffSingleton, public virtual IBuffTriggerHit {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuffHit> NewTaskHit() override;
};

} // namespace Cindral::Dungeon::Data
