/*
 * Switches off the battle HUD layer's game object, reached through UIManager's own
 * containerHudBattle reference and not through GetUI.
 */
#include "timelines/StepUIHUDContainerBattleHide.h"

#include "platform/scene/GameObject.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIHUDContainerBattleHide::Start()
{
    if (auto* layer = Found(UI::UIManager::containerHudBattle.Get(), "UIHudContainer containerHudBattle")) layer->GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
