/*
 * Lowers the effects volume by a fraction of the player's setting while the context is active,
 * then restores it.
 */
#include "ui/contexts/GameContextBehaviourFmodUpdateSfxVolume.h"

#include "config/GameConfigSettings.h"
#include "platform/tweens/Tween.h"
#include "ui/contexts/ContextVolumeTween.h"

namespace Cindral::Contexts {

namespace {
void Apply(float volume) { Boot::GameConfigSettings::UpdateVolumeSfx(volume); }
} // namespace

void GameContextBehaviourFmodUpdateSfxVolume::Enable(INDEX)
{
    const float setting = Boot::GameConfigSettings::VolumeSfx();
    twnVolume = TweenVolume(twnVolume, setting, setting * (1.0f - percent), 1.5f, &Apply);
}

void GameContextBehaviourFmodUpdateSfxVolume::Disable(INDEX)
{
    // The setting is read again here, not remembered from Enable, so the fade back ends at
    // whatever it is now.
    const float setting = Boot::GameConfigSettings::VolumeSfx();
    twnVolume = TweenVolume(twnVolume, BusVolumeOr("Bus:/SFX_MASTER", setting), setting, 2.0f, &Apply);
}

void GameContextBehaviourFmodUpdateSfxVolume::RemoveLayer() {}

} // namespace Cindral::Contexts
