#include "entities/FlyingPlatform.h"

#include "entities/FlyingPlatformData.h"
#include "tasks/buffs/TaskLoadDataFlyingPlatform.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

FlyingPlatform::FlyingPlatform() : data(std::make_shared<FlyingPlatformData>()) {}
FlyingPlatform::~FlyingPlatform() = default;

PlatformData& FlyingPlatform::GetPlatformData() const
{
    return *data;
}

std::shared_ptr<PlatformData> FlyingPlatform::GetRecord() const
{
    return data;
}

bool FlyingPlatform::SetRecord(const std::shared_ptr<PlatformData>& record)
{
    auto typed = std::dynamic_pointer_cast<FlyingPlatformData>(record);
    if (!typed) return false;
    typed->Inject(data.get(), typed.get());
    data = std::move(typed);
    return true;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> FlyingPlatform::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataFlyingPlatform>(this);
}

} // namespace Cindral::Dungeon::Entities
