/*
 * Deactivates the whole game object that carries UICanticleOpen, looked up when the step starts;
 * if Found returns null, nothing is changed.
 */
#include "timelines/StepUIBtnCanticleHide.h"

#include "platform/scene/GameObject.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnCanticleHide::Start()
{
    if (auto* button = Found(UI::UIManager::GetUI<UI::UICanticleOpen>(), "UICanticleOpen")) button->GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
