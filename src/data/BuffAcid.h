#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerEndTurnNotDead.h"

namespace Cindral::Dungeon::Data {

// Acid eating the holder: flat health damage at the end of each of its living turns. A holder keeps at most one.
class BuffAcid : public BuffClass<BuffAcid>, public virtual IBuffSingleton, public virtual IBuffTriggerEndTurnNotDead {
public:
    int damagePerTurn = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndTurnNotDead() override;
};

} // namespace Cindral::Dungeon::Data
