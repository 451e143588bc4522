#pragma once

#include "data/BuffPlayer.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class BuffEnergyDamage;

// A canticle: the side's units add `damageAdded` to their energetic skill damage. Used up by the side's base attacks.
class BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic : public BuffClass<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic, BuffPlayer>,
                                                                        public virtual IBuffTriggerAdd,
                                                                        public virtual IBuffTriggerRemove {
public:
    int damageAdded = 1;
    Brasswick::Engine::Guid buffGuidAdded;

    // A new per-unit buff at each call: a BuffEnergyDamage adding `damageAdded`, permanent, with GUID
    // `buffGuidAdded`, so every unit copy equals every other. Const, so it does not replace the
    // buff family's GetBuff (the buff itself), which stays reachable through IBuff.
    std::shared_ptr<BuffEnergyDamage> GetBuff() const;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

} // namespace Cindral::Dungeon::Data
