/*
 * Finds the volume on its own object and, whenever settings are applied, copies five graphics
 * settings into that volume's profile.
 */
#include "boot/GameSettingsPostProcessVolume.h"

#include "config/GameConfigSettings.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Boot {

bool GameSettingsPostProcessVolume::FindEffects()
{
    postProcessVolume = GetGameObject()->GetComponent<Brasswick::Engine::PostProcessVolume>();
    return static_cast<bool>(postProcessVolume);
}

void GameSettingsPostProcessVolume::OnSettingsApplied()
{
    // Fetched through the reference each time, since the volume may be gone after FindEffects
    // succeeded.
    auto* volume = postProcessVolume.Get();
    if (!volume) {
        return;
    }
    // The volume's own copy: a profile shared with other volumes is left as authored.
    Brasswick::Engine::PostProcessProfile& profile = volume->Profile();
    // The has flags are read and not written: with hasBloom true and hasMotionBlur false, bloom
    // takes its setting and motionBlur keeps its value, whatever the player chose.
    if (profile.hasAmbientOcclusion) profile.ambientOcclusion = GameConfigSettings::AmbiantOcclusion();
    if (profile.hasBloom) profile.bloom = GameConfigSettings::Bloom();
    if (profile.hasMotionBlur) profile.motionBlur = GameConfigSettings::MotionBlur();
    if (profile.hasScreenSpaceReflections) profile.screenSpaceReflections = GameConfigSettings::Reflections();
    if (profile.hasDepthOfField) profile.depthOfField.enabled = GameConfigSettings::DepthOfField();
}

} // namespace Cindral::Boot
