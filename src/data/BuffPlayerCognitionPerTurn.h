#pragma once

#include "data/BuffPlayerOnly.h"
#include "data/IBuffPlayerTriggerBeginTurnOwner.h"

namespace Cindral::Dungeon::Data {

// Cognition a side gains at each of its owner's turns: it hands out the task that adds the
// points, but no turn rule asks the side's buffs for it, so holding it adds nothing in play; the
// canticle texts show its value.
class BuffPlayerCognitionPerTurn : public BuffClass<BuffPlayerCognitionPerTurn, BuffPlayerOnly>,
                                   public virtual IBuffPlayerTriggerBeginTurnOwner {
public:
    int cognitionPerTurn = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // A TaskBuffPlayerIncreaseCognition made with `cognitionPerTurn`.
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnOwner() override;
};

} // namespace Cindral::Dungeon::Data
