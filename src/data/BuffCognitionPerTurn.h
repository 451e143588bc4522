#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"

namespace Cindral::Dungeon::Data {

// Cognition points for the player's side at the start of the holder's living turns, when the side has run dry.
class BuffCognitionPerTurn : public BuffClass<BuffCognitionPerTurn>, public virtual IBuffTriggerBeginTurnNotDead {
public:
    int pointPerTurn = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnNotDead() override;
};

} // namespace Cindral::Dungeon::Data
