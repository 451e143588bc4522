#include "hub/ForgewrightData.h"

#include "entities/CindralLibrary.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

ForgewrightData::ForgewrightData() : statistics(std::make_shared<ForgewrightStatsContainer>()) {}

ForgewrightData::~ForgewrightData() = default;

void ForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityData::Serialize(archive);
    archive.Field("info", info);
    archive.Field("skillTreePoints", skillTreePoints);
    archive.Field("level", level);
}

std::shared_ptr<ForgewrightInfo> ForgewrightData::GetInfo()
{
    if (!info) {
        if (auto* library = Dungeon::Entities::CindralLibrary::Instance()) info = library->GetNextForgewrightInfo();
    }
    return info;
}

} // namespace Cindral::Hub
