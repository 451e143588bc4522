/*
 * Shows the Vexil banner with its sound, then counts frame time until the hold is over.
 */
#include "timelines/StepUITurnVexilShow.h"

#include "framework/sound/FmodExtensions.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/battle/UITurn.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnVexilShow::Start()
{
    UI::UITurn* banner = Found(UI::UIManager::GetUI<UI::UITurn>(), "UITurn");
    // Without the banner the sound is skipped too.
    if (!banner) return;
    banner->ShowVexil(text);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), SOUND);
}

bool StepUITurnVexilShow::Update(float deltaTime)
{
    // With nothing on screen to hold for, the base class decides when the step ends.
    if (IsMissing()) return StepUIElement::Update(deltaTime);
    elapsedTime += deltaTime;
    return elapsedTime >= HOLD_SECONDS;
}

} // namespace Cindral::Dungeon::Timelines
