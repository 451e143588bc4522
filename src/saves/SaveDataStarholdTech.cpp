#include "saves/SaveDataStarholdTech.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdTech> SaveDataStarholdTech::GetDefault()
{
    return MakeDefault<SaveDataStarholdTech>();
}

void SaveDataStarholdTech::SetDefaultValues()
{
    reduceTroopDeploymentCost = 0.0f;
}

void SaveDataStarholdTech::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("reduceTroopDeploymentCost", reduceTroopDeploymentCost);
}

} // namespace Cindral::Saves
