/*
 * Answers a press on the use row: plays the bound skill's use sound, if there is one, then sends
 * the execute event either way.
 */
#include "ui/UISkillInfoStatUse.h"

#include "data/ISkill.h"
#include "data/SkillSoundExtension.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/render/Camera.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UISkillInfoStatUse::OnClick()
{
    Data::ISkill* skill = GetSkill();
    if (const auto sound = Data::SkillSoundExtension::GetUseSound(skill ? skill->GetRefSkill() : nullptr)) {
        Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
        Scene::FmodExtensions::SafePlayOneShotAttached(camera ? camera->GetGameObject() : nullptr, *sound);
    }
    // Listeners get a null skill when the bound one no longer lives.
    InputEvents::OnBtnSkillExecuteClicked.Dispatch(skill, true);
}

} // namespace Cindral::Dungeon::UI
