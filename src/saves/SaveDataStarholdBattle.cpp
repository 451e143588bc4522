#include "saves/SaveDataStarholdBattle.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Saves {

std::shared_ptr<SaveDataStarholdBattle> SaveDataStarholdBattle::GetDefault()
{
    return MakeDefault<SaveDataStarholdBattle>();
}

void SaveDataStarholdBattle::SetDefaultValues() {}

void SaveDataStarholdBattle::Serialize(Brasswick::Engine::Archive& /*archive*/) {}

} // namespace Cindral::Saves
