#include "entities/EmergePlatform.h"

#include "entities/EmergePlatformData.h"

namespace Cindral::Dungeon::Entities {

EmergePlatform::EmergePlatform() : data(std::make_shared<EmergePlatformData>()) {}
EmergePlatform::~EmergePlatform() = default;

PlatformData& EmergePlatform::GetPlatformData() const
{
    return *data;
}

} // namespace Cindral::Dungeon::Entities
