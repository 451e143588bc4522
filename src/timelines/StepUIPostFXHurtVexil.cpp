/*
 * Plays the hurt flash on the screen registered when the step starts, with its stored material
 * name resolved at that moment.
 */
#include "timelines/StepUIPostFXHurtVexil.h"

#include "timelines/ScreenMaterial.h"
#include "ui/battle/UIPostFXHurtVexil.h"
#include "ui/mission/UIManager.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIPostFXHurtVexil::StepUIPostFXHurtVexil(std::string material, float duration)
    : material(std::move(material)), duration(duration)
{
}

void StepUIPostFXHurtVexil::Start()
{
    if (auto* flash = Found(UI::UIManager::GetUI<UI::UIPostFXHurtVexil>(), "UIPostFXHurtVexil")) {
        // ScreenMaterial runs only once the screen is found, so a missing screen costs no material
        // lookup.
        flash->Play(ScreenMaterial(material), duration);
    }
}

} // namespace Cindral::Dungeon::Timelines
