/*
 * Keeps a shield's amount and range, and builds on demand the area and the target rule that both
 * take their range from GetRange.
 */
#include "data/BuffShield.h"

#include "grid/AreaRangeCircle.h"
#include "grid/TargetResearcherPrismShield.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

BuffShield::BuffShield() = default;
BuffShield::~BuffShield() = default;

Brasswick::Utils::ValueRangeFloat BuffShield::GetRange(const Brasswick::Utils::ValueRangeFloat& /*current*/) const
{
    return {0.0f, shieldRange};
}

const std::shared_ptr<Grids::AreaRangeCircle>& BuffShield::GetArea()
{
    if (!area) {
        area = std::make_shared<Grids::AreaRangeCircle>();
        // The lambda holds a plain pointer to this buff, so the area may be queried only while the
        // buff is alive, even if someone else shares the area.
        area->Initialize([this](const Brasswick::Utils::ValueRangeFloat& current) { return GetRange(current); });
    }
    return area;
}

const std::shared_ptr<Grids::TargetResearcherPrismShield>& BuffShield::GetTargetResearcher()
{
    if (!targetResearcher) {
        targetResearcher = std::make_shared<Grids::TargetResearcherPrismShield>(
            [this](const Brasswick::Utils::ValueRangeFloat& current) { return GetRange(current); });
    }
    return targetResearcher;
}

std::shared_ptr<Buff> BuffShield::Clone() const
{
    auto copy = std::static_pointer_cast<BuffShield>(Buff::Clone());
    copy->shieldAmount = shieldAmount;
    copy->shieldRange = shieldRange;
    // Set on each copy whatever the source holds, which is why the behaviour is not copied like
    // the two values above.
    copy->decreaseBehaviour = DECREASE_BEHAVIOUR::TIMELINE_TURN;
    return copy;
}

void BuffShield::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("shieldAmount", shieldAmount);
    archive.Field("shieldRange", shieldRange);
}

} // namespace Cindral::Dungeon::Data
