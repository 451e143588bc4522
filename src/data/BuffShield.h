#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "framework/Utils/ValueRange.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class AreaRangeCircle;
class TargetResearcherPrismShield;
}

namespace Cindral::Dungeon::Data {

// A shield that absorbs the points of hits on its holder and on the allies near it, until
// `shieldAmount` is spent. Held copies last until the timeline takes them away. A holder keeps
// at most one.
class BuffShield : public BuffClass<BuffShield>, public virtual IBuffSingleton {
public:
    BuffShield();
    ~BuffShield() override;

    // Points it can still absorb.
    int shieldAmount = 0;
    // How far from its holder it protects.
    float shieldRange = 0.0f;

    // 0 to `shieldRange`, whatever the current range.
    Brasswick::Utils::ValueRangeFloat GetRange(const Brasswick::Utils::ValueRangeFloat& current) const;
    // The circle it covers: made on first use, reading `shieldRange` through GetRange at every
    // query.
    const std::shared_ptr<Grids::AreaRangeCircle>& GetArea();
    // Whom it protects besides its holder: made on first use; its area reads `shieldRange`
    // through GetRange at every query, so a later change of the range is seen. The rule reads
    // this buff: it serves while the buff is held.
    const std::shared_ptr<Grids::TargetResearcherPrismShield>& GetTargetResearcher();

    // Copies the two saved values; a copy builds its own rule.
    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::shared_ptr<Grids::AreaRangeCircle> area;
    std::shared_ptr<Grids::TargetResearcherPrismShield> targetResearcher;
};

} // namespace Cindral::Dungeon::Data
