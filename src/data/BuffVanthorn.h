#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Switches the holder to its upgraded look when added. A holder keeps at most one.
class BuffVanthorn : public BuffClass<BuffVanthorn>, public virtual IBuffSingleton, public virtual IBuffTriggerAdd {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
