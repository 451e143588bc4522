#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerRefreshLife.h"
#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Data {

// Critical chance that grows with the health its holder has lost, refreshed with its life.
class BuffKnowledge : public BuffClass<BuffKnowledge>, public virtual IBuffTriggerRefreshLife {
public:
    int criticalPerMissingHp = 1;
    // The holder's critical modifier; copies of one template share it.
    Brasswick::Engine::Guid criticalGuid;
    // The critical value the last refresh gave.
    int criticalBonus = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRefreshLife() override;
};

} // namespace Cindral::Dungeon::Data
