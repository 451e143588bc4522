/*
 * Declares a buff with one armour amount and two triggers: the add trigger asks for one task, the
 * remove trigger for its counterpart.
 */
#pragma once

#include "data/Buff.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"

namespace Cindral::Dungeon::Data {

// Raises the holder's physical armour maximum while held.
class BuffUpdateArmorPhysicalMax : public BuffClass<BuffUpdateArmorPhysicalMax>,
                                   public virtual IBuffTriggerAdd,
                                   public virtual IBuffTriggerRemove {
public:
    // Also the stored key's name; 0 is the value of a newly built buff.
    int armorMelee = 0;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

} // namespace Cindral::Dungeon::Data
