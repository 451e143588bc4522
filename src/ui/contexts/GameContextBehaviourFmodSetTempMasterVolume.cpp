/*
 * Fades the master volume between the player's setting and the context's fixed value, with both
 * directions sharing one tween.
 */
#include "ui/contexts/GameContextBehaviourFmodSetTempMasterVolume.h"

#include "config/GameConfigSettings.h"
#include "platform/tweens/Tween.h"
#include "ui/contexts/ContextVolumeTween.h"

namespace Cindral::Contexts {

namespace {
void Apply(float volume) { Boot::GameConfigSettings::UpdateVolumeMaster(volume); }
} // namespace

void GameContextBehaviourFmodSetTempMasterVolume::Enable(INDEX)
{
    const float setting = Boot::GameConfigSettings::VolumeMaster();
    twnVolume = TweenVolume(twnVolume, setting, value, 1.5f, &Apply);
}

void GameContextBehaviourFmodSetTempMasterVolume::Disable(INDEX)
{
    const float setting = Boot::GameConfigSettings::VolumeMaster();
    // Starts from the bus level, not from value, since the context can end before the first fade
    // has finished.
    twnVolume = TweenVolume(twnVolume, BusVolumeOr("Bus:/", setting), setting, 2.0f, &Apply);
}

void GameContextBehaviourFmodSetTempMasterVolume::RemoveLayer() {}

} // namespace Cindral::Contexts
