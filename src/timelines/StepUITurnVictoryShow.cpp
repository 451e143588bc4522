#include "timelines/StepUITurnVictoryShow.h"

#include "framework/sound/FmodExtensions.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUITurnVictoryShow::StepUITurnVictoryShow(std::string title) : title(std::move(title)) {}

void StepUITurnVictoryShow::Start()
{
    if (auto* banner = UI::UIManager::GetUI<UI::UIBattleVictory>()) banner->Show(title);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kJingle);
}

bool StepUITurnVictoryShow::Update(float deltaTime)
{
    elapsedTime += deltaTime;
    return elapsedTime >= kDuration;
}

void StepUITurnVictoryShow::End()
{
    if (auto* banner = UI::UIManager::GetUI<UI::UIBattleVictory>()) banner->Hide();
}

} // namespace Cindral::Dungeon::Timelines
