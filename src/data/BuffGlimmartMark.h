#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Reveals the holder's life when added. A holder keeps at most one.
class BuffGlimmartMark : public BuffClass<BuffGlimmartMark>,
                         public virtual IBuffSingleton,
                         public virtual IBuffTriggerAdd {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
