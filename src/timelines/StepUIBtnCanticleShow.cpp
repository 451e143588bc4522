/*
 * Activates the whole game object that carries UICanticleOpen, looked up when the step starts; if
 * Found returns null, nothing is changed.
 */
#include "timelines/StepUIBtnCanticleShow.h"

#include "platform/scene/GameObject.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUIBtnCanticleShow::Start()
{
    if (auto* button = Found(UI::UIManager::GetUI<UI::UICanticleOpen>(), "UICanticleOpen")) button->GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
