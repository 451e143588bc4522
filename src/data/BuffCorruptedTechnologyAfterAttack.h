#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerAttack.h"

namespace Cindral::Dungeon::Data {

// Corrupted gear that hurts its holder after each of its attacks, past its other on-hit buffs.
class BuffCorruptedTechnologyAfterAttack : public BuffClass<BuffCorruptedTechnologyAfterAttack>,
                                           public virtual IBuffTriggerAttack {
public:
    int damagePerAttack = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAttack() override;
};

} // namespace Cindral::Dungeon::Data
