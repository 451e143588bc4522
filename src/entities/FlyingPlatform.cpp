#include "entities/FlyingPlatform.h"

#include "entities/FlyingPlatformData.h"

namespace Cindral::Dungeon::Entities {

FlyingPlatform::FlyingPlatform() : data(std::make_shared<FlyingPlatformData>()) {}
FlyingPlatform::~FlyingPlatform() = default;

PlatformData& FlyingPlatform::GetPlatformData() const
{
    return *data;
}

} // namespace Cindral::Dungeon::Entities
