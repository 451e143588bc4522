#pragma once

#include "data/BuffPlayer.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class BuffArmorBreaker;

// A canticle: the side's units break `armorBreak` energetic armour per hit. Used up by the side's base attacks.
class BuffPlayerHushmereBreakEnergyArmor : public BuffClass<BuffPlayerHushmereBreakEnergyArmor, BuffPlayer>,
                                                  public virtual IBuffTriggerAdd,
                                                  public virtual IBuffTriggerRemove {
public:
    int armorBreak = 0;
    Brasswick::Engine::Guid buffGuidAdded;

    // A new per-unit buff at each call: a BuffArmorBreaker breaking `armorBreak`
    // energetic armour and no physical armour, permanent, with GUID
    // `buffGuidAdded`, so every unit copy equals every other. Const, so it does not replace the
    // buff family's GetBuff (the buff itself), which stays reachable through IBuff.
    std::shared_ptr<BuffArmorBreaker> GetBuff() const;

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

} // namespace Cindral::Dungeon::Data
