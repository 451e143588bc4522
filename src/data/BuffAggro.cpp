/*
 * Adds a taunt radius and two armour values to the common buff, with one task for its adding and
 * another for its removal. The area is built on demand and asks GetRange for its limits through a
 * callback.
 */
#include "data/BuffAggro.h"

#include "grid/AreaRangeCircle.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskBuffAggroAdd.h"
#include "tasks/buffs/TaskBuffAggroRemove.h"

namespace Cindral::Dungeon::Data {

BuffAggro::BuffAggro() = default;
BuffAggro::~BuffAggro() = default;

Brasswick::Utils::ValueRangeFloat BuffAggro::GetRange(const Brasswick::Utils::ValueRangeFloat& /*current*/) const
{
    return {0.0f, aggroRange};
}

const std::shared_ptr<Grids::AreaRangeCircle>& BuffAggro::GetArea() const
{
    if (!area) {
        area = std::make_shared<Grids::AreaRangeCircle>();
        // The callback holds a bare `this`, so the area must not be queried once this buff is
        // gone. Clone leaves `area` out for the same reason: a shared one would go on reading the
        // original's range.
        area->Initialize([this](const Brasswick::Utils::ValueRangeFloat& current) { return GetRange(current); });
    }
    return area;
}

std::shared_ptr<Buff> BuffAggro::Clone() const
{
    auto copy = std::static_pointer_cast<BuffAggro>(Buff::Clone());
    copy->aggroRange = aggroRange;
    copy->armorPhysical = armorPhysical;
    copy->armorEnergic = armorEnergic;
    return copy;
}

void BuffAggro::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("aggroRange", aggroRange);
    archive.Field("armorPhysical", armorPhysical);
    archive.Field("armorEnergic", armorEnergic);
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffAggro::NewTaskAdd()
{
    return std::make_shared<Buffs::Tasks::TaskBuffAggroAdd>();
}

std::shared_ptr<Buffs::Tasks::ITaskBuff> BuffAggro::NewTaskRemove()
{
    return std::make_shared<Buffs::Tasks::TaskBuffAggroRemove>();
}

} // namespace Cindral::Dungeon::Data
