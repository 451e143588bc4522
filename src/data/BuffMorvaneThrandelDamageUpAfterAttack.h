#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAttack.h"
#include "data/IBuffTriggerEndBattle.h"

namespace Cindral::Dungeon::Data {

// Damage that grows with each attack of the holder, given back at the end of the battle. A holder keeps at most one.
class BuffMorvaneThrandelDamageUpAfterAttack : public BuffClass<BuffMorvaneThrandelDamageUpAfterAttack>,
                                               public virtual IBuffSingleton,
                                               public virtual IBuffTriggerAttack,
                                               public virtual IBuffTriggerEndBattle {
public:
    int damageUpAfterAttack = 0;
    int damageBonus = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAttack() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndBattle() override;
};

} // namespace Cindral::Dungeon::Data
