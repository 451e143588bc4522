#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerAttack.h"

namespace Cindral::Dungeon::Data {

// Unstable rounds that hurt their holder after each of its attacks, silently.
class BuffIsotrelBullets : public BuffClass<BuffIsotrelBullets>, public virtual IBuffTriggerAttack {
public:
    int damagePerAttack = 1;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAttack() override;
};

} // namespace Cindral::Dungeon::Data
