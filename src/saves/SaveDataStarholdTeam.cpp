#include "saves/SaveDataStarholdTeam.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdTeam> SaveDataStarholdTeam::GetDefault()
{
    return MakeDefault<SaveDataStarholdTeam>();
}

void SaveDataStarholdTeam::SetDefaultValues() {}

void SaveDataStarholdTeam::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Saves
