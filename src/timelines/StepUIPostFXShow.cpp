/*
 * Plays the full-screen effect found at start, preceded by an optional sound attached to that
 * effect's object.
 */
#include "timelines/StepUIPostFXShow.h"

#include "framework/sound/FmodExtensions.h"
#include "timelines/ScreenMaterial.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIPostFX.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIPostFXShow::StepUIPostFXShow(std::string material, float duration, bool impossibleSfx)
    : material(std::move(material)), duration(duration), impossibleSfx(impossibleSfx)
{
}

void StepUIPostFXShow::Start()
{
    UI::UIPostFX* effect = Found(UI::UIManager::GetUI<UI::UIPostFX>(), "UIPostFX");
    // The sound needs the effect's object as its source, so a missing screen skips both the sound
    // and the flash.
    if (!effect) return;
    if (impossibleSfx) Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(effect->GetGameObject(), IMPOSSIBLE_SFX);
    effect->Play(ScreenMaterial(material), duration);
}

} // namespace Cindral::Dungeon::Timelines
