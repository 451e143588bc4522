#include "entities/EmergePlatform.h"

#include "entities/EmergePlatformData.h"
#include "tasks/buffs/TaskLoadDataEmergePlatform.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

EmergePlatform::EmergePlatform() : data(std::make_shared<EmergePlatformData>()) {}
EmergePlatform::~EmergePlatform() = default;

PlatformData& EmergePlatform::GetPlatformData() const
{
    return *data;
}

std::shared_ptr<PlatformData> EmergePlatform::GetRecord() const
{
    return data;
}

bool EmergePlatform::SetRecord(const std::shared_ptr<PlatformData>& record)
{
    auto typed = std::dynamic_pointer_cast<EmergePlatformData>(record);
    if (!typed) return false;
    typed->Inject(data.get(), typed.get());
    data = std::move(typed);
    return true;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> EmergePlatform::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataEmergePlatform>(this);
}

} // namespace Cindral::Dungeon::Entities
