#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"

namespace Cindral::Dungeon::Data {

// The enemy's quick-metal repair at the start of each of the holder's living turns.
class BuffRepairPerTurnBeginTurn : public BuffClass<BuffRepairPerTurnBeginTurn>,
                                   public virtual IBuffTriggerBeginTurnNotDead {
public:
    int pointPerTurn = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnNotDead() override;
};

} // namespace Cindral::Dungeon::Data
