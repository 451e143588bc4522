/*
 * Lowers the music volume by a fraction of the player's setting while the context is active, then
 * fades it back.
 */
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"

#include "config/GameConfigSettings.h"
#include "platform/tweens/Tween.h"
#include "ui/contexts/ContextVolumeTween.h"

namespace Cindral::Contexts {

namespace {
void Apply(float volume) { Boot::GameConfigSettings::UpdateVolumeMusic(volume); }
} // namespace

void GameContextBehaviourFmodUpdateMusicVolume::Enable(INDEX)
{
    const float setting = Boot::GameConfigSettings::VolumeMusic();
    // The cut is relative: a setting of 0.8 with percent 0.25 fades to 0.6, and percent 1 fades to
    // silence.
    twnVolume = TweenVolume(twnVolume, setting, setting * (1.0f - percent), 1.5f, &Apply);
}

void GameContextBehaviourFmodUpdateMusicVolume::Disable(INDEX)
{
    const float setting = Boot::GameConfigSettings::VolumeMusic();
    twnVolume = TweenVolume(twnVolume, BusVolumeOr("Bus:/Music", setting), setting, 2.0f, &Apply);
}

void GameContextBehaviourFmodUpdateMusicVolume::RemoveLayer() {}

} // namespace Cindral::Contexts
