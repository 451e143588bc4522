/*
 * Declares a side-wide health bonus that acts through an add task and a remove task, not through
 * an attribute value read on demand.
 */
#pragma once

#include "data/BuffPlayer.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"

namespace Cindral::Dungeon::Data {

// The side's units' health maximum is `hp` higher.
class BuffPlayerUpdateHpMax : public BuffClass<BuffPlayerUpdateHpMax, BuffPlayer>,
                                     public virtual IBuffTriggerAdd,
                                     public virtual IBuffTriggerRemove {
public:
    // The amount of the raise, not the resulting maximum: 5 means 5 more health.
    int hp = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

} // namespace Cindral::Dungeon::Data
