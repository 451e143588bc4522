/*
 * Switches on the exploration HUD layer's game object; an empty containerHudExplo reference is
 * reported like a missing screen.
 */
#include "timelines/StepUIHUDContainerExploShow.h"

#include "platform/scene/GameObject.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIHUDContainerExploShow::Start()
{
    if (auto* layer = Found(UI::UIManager::containerHudExplo.Get(), "UIHudContainer containerHudExplo")) layer->GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
