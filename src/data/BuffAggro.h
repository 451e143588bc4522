#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerRemove.h"
#include "framework/Utils/ValueRange.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class AreaRangeCircle;
}

namespace Cindral::Dungeon::Data {

// A taunt: foes within `aggroRange` of its holder are drawn to it, and its holder's armour
// maxima rise while it is held. A holder keeps at most one.
class BuffAggro : public BuffClass<BuffAggro>,
                  public virtual IBuffSingleton,
                  public virtual IBuffTriggerAdd,
                  public virtual IBuffTriggerRemove {
public:
    BuffAggro();
    ~BuffAggro() override;

    float aggroRange = 0.0f;
    int armorPhysical = 0;
    int armorEnergic = 0;

    // 0 to `aggroRange`, whatever the current range.
    Brasswick::Utils::ValueRangeFloat GetRange(const Brasswick::Utils::ValueRangeFloat& current) const;
    // The circle it draws foes from: made on first use, reading `aggroRange` through GetRange at
    // every query, so a later change of the range is seen.
    const std::shared_ptr<Grids::AreaRangeCircle>& GetArea() const;

    // Copies the three saved values; a copy builds its own area.
    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;

private:
    // Run-time cache.
    mutable std::shared_ptr<Grids::AreaRangeCircle> area;
};

} // namespace Cindral::Dungeon::Data
