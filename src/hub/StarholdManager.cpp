#include "hub/StarholdManager.h"

#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <string>

namespace Cindral::Hub {

using Saves::SaveManager;
using Saves::SaveResult;
using TYPE = Saves::SaveState::Data::TYPE;

namespace {

void LogFailure(const SaveResult& result, int index)
{
    if (!result.Succeeded()) {
        Brasswick::Engine::Log::Error("Hub autosave into slot " + std::to_string(index) + " failed: " + result.error);
    }
}

} // namespace

void StarholdManager::AutosaveMeta(const std::shared_ptr<Saves::SaveState>& autosave, bool write)
{
    Saves::SaveState* current = SaveManager::Get();
    if (!current) return;
    SaveResult result;
    if (current->dataStarhold && current->dataStarhold->Settings().IronmanMod()) {
        if (!write) return;
        SaveManager::Save(TYPE::NORMAL, result, current->data.index);
        LogFailure(result, current->data.index);
        return;
    }
    if (!SaveManager::CanAutoSave()) return;
    const std::shared_ptr<Saves::SaveState> target = autosave ? autosave : SaveManager::GetAutosaveState();
    if (!target) return;
    target->dataStarhold = current->dataStarhold;
    if (!write) return;
    SaveManager::Save(target, TYPE::AUTOSAVE, result, target->data.index);
    LogFailure(result, target->data.index);
}

} // namespace Cindral::Hub
