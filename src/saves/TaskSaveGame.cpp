/*
 * Refreshes a save state's mission and battle records and passes it to SaveManager for writing. A
 * requested save and the ironman autosave work on the current state, while the ordinary autosave
 * fills the state GetAutosaveState hands out. The refresh must come before the write, or the slot
 * would receive the records of an earlier moment.
 */
#include "saves/TaskSaveGame.h"

#include "hub/StarholdManager.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/TaskBattleSave.h"
#include "saves/TaskExploSave.h"

#include <string>

namespace Cindral::Saves {

namespace {

// A state without a hub record counts as not ironman, so it takes the ordinary autosave path.
bool IsIronman(SaveState& state)
{
    return state.dataStarhold && state.dataStarhold->Settings().IronmanMod();
}

} // namespace

void TaskSaveGame::Save(SaveState::Data::TYPE type, std::optional<int> index, SaveResult& result)
{
    SaveState* current = SaveManager::Get();
    if (!current) {
        result = SaveResult::Fail("No current savestate");
        return;
    }
    TaskExploSave::Save(current);
    TaskBattleSave::Save(current);
    SaveManager::Save(type, result, index);
}

void TaskSaveGame::Autosave()
{
    SaveState* current = SaveManager::Get();
    if (!current) return;
    // Ironman is decided before CanAutoSave is asked, so that check does not hold back an ironman
    // autosave.
    if (IsIronman(*current)) {
        AutosaveIronMan();
        return;
    }
    if (!SaveManager::CanAutoSave()) return;
    const std::shared_ptr<SaveState> autosave = SaveManager::GetAutosaveState();
    if (!autosave) return;
    Hub::StarholdManager::AutosaveMeta(autosave, false);
    TaskExploSave::Save(autosave.get());
    TaskBattleSave::Save(autosave.get());
    // The index is read from the state being written, so the slot written and the slot named in a
    // failure report are the same.
    const int index = autosave->data.index;
    SaveResult result;
    SaveManager::Save(autosave, SaveState::Data::TYPE::AUTOSAVE, result, index);
    ReportAutosave(index, result);
}

void TaskSaveGame::AutosaveIronMan()
{
    SaveState* current = SaveManager::Get();
    if (!current) return;
    TaskExploSave::Save(current);
    TaskBattleSave::Save(current);
    const int index = current->data.index;
    SaveResult result;
    SaveManager::Save(SaveState::Data::TYPE::NORMAL, result, index);
    ReportAutosave(index, result);
}

void TaskSaveGame::ReportAutosave(int index, const SaveResult& result)
{
    if (result.Succeeded()) return;
    // An autosave has no one to answer to: the player is told nothing, but the failure is not
    // lost.
    Brasswick::Engine::Log::Error("Autosave into slot " + std::to_string(index) + " failed: " + result.error);
    OnAutosaveFailed.Invoke(result);
}

} // namespace Cindral::Saves
