#include "grid/AreaRange.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Grids {

// Here: the range and height-band accessors the searches read; the shapes and the content
// fields come with the area work.

AreaRange::~AreaRange() = default;

void AreaRange::Initialize(RangeFunc function)
{
    GetRangeFunc = std::move(function);
}

AreaRange::ValueRangeFloat AreaRange::GetRange() const
{
    const ValueRangeFloat raw = GetRawRange();
    return GetRangeFunc ? GetRangeFunc(raw) : raw;
}

AreaRange::ValueRangeFloat AreaRange::GetRawRange() const
{
    return range.value_or(ValueRangeFloat{});
}

void AreaRange::SetRange(const ValueRangeFloat& value)
{
    range = value;
}

void AreaRange::SetYConstraint(const ValueRangeFloat& value)
{
    yConstraint = true;
    yConstraintRange = value;
}

void AreaRange::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("yConstraint", yConstraint);
}

} // namespace Cindral::Dungeon::Grids
