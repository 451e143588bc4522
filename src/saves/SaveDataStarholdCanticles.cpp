#include "saves/SaveDataStarholdCanticles.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdCanticles> SaveDataStarholdCanticles::GetDefault()
{
    return MakeDefault<SaveDataStarholdCanticles>();
}

void SaveDataStarholdCanticles::SetDefaultValues() {}

void SaveDataStarholdCanticles::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Saves
