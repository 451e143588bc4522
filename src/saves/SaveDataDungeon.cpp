/*
 * Joins the dungeon's map, state and team records into one. SetDefaultValues replaces all three
 * with new default records, and Serialize refuses a read in which one is null.
 */
#include "saves/SaveDataDungeon.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataDungeonTeam.h"

namespace Cindral::Saves {

SaveDataDungeon::SaveDataDungeon() = default;
SaveDataDungeon::~SaveDataDungeon() = default;

std::shared_ptr<SaveDataDungeon> SaveDataDungeon::GetDefault()
{
    return MakeDefault<SaveDataDungeon>();
}

void SaveDataDungeon::SetDefaultValues()
{
    map = MakeDefault<SaveDataDungeonMap>();
    state = MakeDefault<SaveDataDungeonState>();
    team = MakeDefault<SaveDataDungeonTeam>();
}

void SaveDataDungeon::DataLoaded()
{
    // The hooks run in the order map, state, team; the tests cover a record constructed without
    // its defaults, whose pointers are still null.
    if (map) map->DataLoaded();
    if (state) state->DataLoaded();
    if (team) team->DataLoaded();
}

void SaveDataDungeon::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::Required(archive, "map", map);
    SaveChecks::Required(archive, "state", state);
    SaveChecks::Required(archive, "team", team);
}

} // namespace Cindral::Saves
