/*
 * Switches on the battle HUD layer's game object; an empty containerHudBattle reference is
 * reported like a missing screen.
 */
#include "timelines/StepUIHUDContainerBattleShow.h"

#include "platform/scene/GameObject.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIHUDContainerBattleShow::Start()
{
    if (auto* layer = Found(UI::UIManager::containerHudBattle.Get(), "UIHudContainer containerHudBattle")) layer->GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
