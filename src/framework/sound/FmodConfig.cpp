/*
 * Routes music through two independent channels, normal and battle, of the config that started
 * last. Without a config the start and stop calls do nothing, so the track passed in is not
 * started either.
 */
#include "framework/sound/FmodConfig.h"

#include "framework/sound/FmodEventInstance.h"

namespace Brasswick::Sound {

FmodConfig::~FmodConfig()
{
    // Cleared only if it still names this config: when B starts after A, destroying A leaves B in
    // place.
    if (instance == this) instance = nullptr;
}

void FmodConfig::Start() { instance = this; }

void FmodConfig::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

// The channel is a reference to the config's own slot, so the assignment is what later calls see.
// Passing the track already playing stops it and starts it again.
void FmodConfig::StartOn(FmodEventInstance*& channel, FmodEventInstance& music, float fadeDuration)
{
    if (channel) channel->Stop(fadeDuration);
    channel = &music;
    music.Start(fadeDuration);
}

void FmodConfig::StopOn(FmodEventInstance*& channel, float fadeDuration)
{
    if (channel) channel->Stop(fadeDuration);
    channel = nullptr;
}

void FmodConfig::StartMusic(FmodEventInstance& music, float fadeDuration)
{
    if (instance) StartOn(instance->music, music, fadeDuration);
}

void FmodConfig::StopMusic(float fadeDuration)
{
    if (instance) StopOn(instance->music, fadeDuration);
}

void FmodConfig::StartBattleMusic(FmodEventInstance& music, float fadeDuration)
{
    if (instance) StartOn(instance->battleMusic, music, fadeDuration);
}

void FmodConfig::StopBattleMusic(float fadeDuration)
{
    if (instance) StopOn(instance->battleMusic, fadeDuration);
}

bool FmodConfig::HasBattleMusic() { return instance && instance->battleMusic; }

// The slots are plain pointers, so a wrapper must be forgotten before it is destroyed. Both are
// checked, and the wrapper is not stopped here.
void FmodConfig::Forget(const FmodEventInstance& wrapper)
{
    if (!instance) return;
    if (instance->music == &wrapper) instance->music = nullptr;
    if (instance->battleMusic == &wrapper) instance->battleMusic = nullptr;
}

} // namespace Brasswick::Sound
