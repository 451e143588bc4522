/*
 * Ties the battle's state and node records into one record and passes defaults, the loaded hook
 * and serialization on to both. Reading fails if either is missing.
 */
#include "saves/SaveDataBattle.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"

namespace Cindral::Saves {

SaveDataBattle::SaveDataBattle() = default;
SaveDataBattle::~SaveDataBattle() = default;

std::shared_ptr<SaveDataBattle> SaveDataBattle::GetDefault()
{
    return MakeDefault<SaveDataBattle>();
}

void SaveDataBattle::SetDefaultValues()
{
    state = MakeDefault<SaveDataBattleState>();
    nodes = MakeDefault<SaveDataBattleNode>();
}

void SaveDataBattle::DataLoaded()
{
    // A record that was constructed without defaults still has null sub-records, hence the tests.
    if (state) state->DataLoaded();
    if (nodes) nodes->DataLoaded();
}

void SaveDataBattle::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::Required(archive, "state", state);
    SaveChecks::Required(archive, "nodes", nodes);
}

} // namespace Cindral::Saves
