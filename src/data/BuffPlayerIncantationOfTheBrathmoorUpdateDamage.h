#pragma once

#include "data/BuffPlayer.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class BuffDamageIncrease;

// A canticle: the side's units deal `damageAdded` more. Used up by the side's base attacks.
class BuffPlayerIncantationOfTheBrathmoorUpdateDamage : public BuffClass<BuffPlayerIncantationOfTheBrathmoorUpdateDamage, BuffPlayer>,
                                                               public virtual IBuffTriggerAdd,
                                                               public virtual IBuffTriggerRemove {
public:
    int damageAdded = 1;
    Brasswick::Engine::Guid buffGuidAdded;

    // A new per-unit buff at each call: a BuffDamageIncrease holding one damage
    // modifier (`ADD` of `damageAdded`, GUID `buffGuidAdded`), permanent, with GUID
    // `buffGuidAdded`, so every unit copy equals every other. Const, so it does not replace the
    // buff family's GetBuff (the buff itself), which stays reachable through IBuff.
    std::shared_ptr<BuffDamageIncrease> GetBuff() const;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

} // namespace Cindral::Dungeon::Data
