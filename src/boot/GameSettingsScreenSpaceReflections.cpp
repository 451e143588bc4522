/*
 * Finds the reflections effect and its G-buffer companion on one object and gives both the same on
 * or off state from the reflections setting.
 */
#include "boot/GameSettingsScreenSpaceReflections.h"

#include "config/GameConfigSettings.h"
#include "platform/render/GBufferUtility.h"
#include "platform/render/ScreenSpaceReflections.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

bool GameSettingsScreenSpaceReflections::FindEffects()
{
    reflections = GetGameObject()->GetComponent<Brasswick::Engine::ScreenSpaceReflections>();
    gBufferUtils = GetGameObject()->GetComponent<Brasswick::Engine::GBufferUtility>();
    return reflections && gBufferUtils;
}

void GameSettingsScreenSpaceReflections::OnSettingsApplied()
{
    const bool on = GameConfigSettings::Reflections();
    // Each is checked separately: either may have been removed since FindEffects saw both.
    if (auto* effect = reflections.Get()) effect->SetEnabled(on);
    if (auto* companion = gBufferUtils.Get()) companion->SetEnabled(on);
}

} // namespace Cindral::Boot
