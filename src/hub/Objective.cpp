#include "hub/Objective.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void Objective::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("objectiveName", objectiveName);
}

std::string Objective::GetName() const
{
    return Brasswick::Engine::LocalizationManager::Translate(objectiveName);
}

} // namespace Cindral::Dungeon::Exploration
