#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"

namespace Cindral::Dungeon::Data {

// Slows the holder; adding it shows the slow text. A holder keeps at most one.
class BuffZorrikMovement : public BuffClass<BuffZorrikMovement>,
                           public virtual IBuffSingleton,
                           public virtual IBuffTriggerAdd {
public:
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
};

} // namespace Cindral::Dungeon::Data
