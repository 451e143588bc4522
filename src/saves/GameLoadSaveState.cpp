#include "saves/GameLoadSaveState.h"

#include "framework/Utils/TimeManager.h"
#include "platform/tweens/Tweens.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"

namespace Cindral::Boot {

void GameLoadSaveState::Load(int index, Saves::SaveResult& result)
{
    // The slot is read first: cleaning up front would leave a screen whose load failed with
    // its fades stuck and its callbacks lost.
    Saves::SaveManager::Load(index, result);
    if (!result.Succeeded()) return;
    Brasswick::Utils::TimeManager::Clean();
    Brasswick::Engine::Tweens::KillAll(false);
}

} // namespace Cindral::Boot
