/*
 * Gives the base answers of an objective and its lasting identity. Names pass from GetName to
 * GetConfigName, which turns to the kind's default only when no term is configured.
 */
#include "hub/Objective.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

Objective::~Objective() = default;

const Brasswick::Engine::Guid& Objective::GetGuid()
{
    // Made once and then kept, so later calls return the same GUID. Serialize archives the field
    // as it stands and makes none.
    if (guid.IsEmpty()) guid = Brasswick::Engine::Guid::New();
    return guid;
}

std::string Objective::GetName() { return GetConfigName(); }

std::string Objective::GetConfigName() const
{
    if (objectiveName.empty()) return GetDefaultTranslatedName();
    // Left unformatted: a kind fills in its count afterwards.
    return Brasswick::Engine::LocalizationManager::Translate(objectiveName);
}

std::string Objective::GetDefaultTranslatedName() const { return {}; }

Objective::STATE Objective::GetState() { return STATE::IN_PROGRESS; }

bool Objective::IsStarted() { return false; }

void Objective::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("objectiveName", objectiveName);
}

} // namespace Cindral::Dungeon::Exploration
