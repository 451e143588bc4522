#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Sets off the holder's quick-metal explosion when added.
class BuffGeneratorExplode : public BuffClass<BuffGeneratorExplode>, public virtual IBuffTriggerAdd {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
