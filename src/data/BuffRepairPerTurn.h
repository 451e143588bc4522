#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerEndTurnNotDead.h"

namespace Cindral::Dungeon::Data {

// Self-repair of the holder at the end of each of its living turns.
class BuffRepairPerTurn : public BuffClass<BuffRepairPerTurn>, public virtual IBuffTriggerEndTurnNotDead {
public:
    int pointPerTurn = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndTurnNotDead() override;
};

} // namespace Cindral::Dungeon::Data
