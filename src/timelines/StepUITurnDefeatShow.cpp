#include "timelines/StepUITurnDefeatShow.h"

#include "framework/sound/FmodExtensions.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnDefeatShow::Start()
{
    if (auto* panel = UI::UIManager::GetUI<UI::UIBattleDefeat>()) panel->Show();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kJingle);
}

bool StepUITurnDefeatShow::Update(float deltaTime)
{
    elapsedTime += deltaTime;
    return elapsedTime >= kDuration;
}

void StepUITurnDefeatShow::End()
{
    if (auto* panel = UI::UIManager::GetUI<UI::UIBattleDefeat>()) panel->Hide();
}

} // namespace Cindral::Dungeon::Timelines
