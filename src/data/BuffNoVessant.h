#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Clears the weapon-spirit state of the holder's weapons when added. A holder keeps at most one.
class BuffNoVessant : public BuffClass<BuffNoVessant>, public virtual IBuffSingleton, public virtual IBuffTriggerAdd {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
