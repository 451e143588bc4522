/*
 * Plays one sound file through the current AudioSystem and holds at most one instance, which Play
 * replaces and OnDestroy gives up.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// Covers an object destroyed without OnDestroy; a second run meets the emptied handle.
AudioSource::~AudioSource() { OnDestroy(); }

void AudioSource::LoadFields(const FieldReader& fields)
{
    file = fields.GetString("file", file);
    loop = fields.GetBool("loop", loop);
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    // SetVolume applies the clamp, so 1.5 loads as 1.
    SetVolume(fields.GetFloat("volume", volume));
}

void AudioSource::Start()
{
    if (playOnAwake) Play();
}

void AudioSource::Play()
{
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || file.empty()) return;
    // The old instance goes first, so a repeated Play restarts the sound instead of layering it.
    instance.Stop(StopMode::Immediate);
    instance.Release();
    instance = audio->PlayFile(file, loop, volume);
}

void AudioSource::Stop() { instance.Stop(StopMode::Immediate); }

bool AudioSource::IsPlaying() const
{
    const PlaybackState state = instance.GetPlaybackState();
    return state == PlaybackState::PLAYING || state == PlaybackState::STARTING;
}

void AudioSource::SetVolume(float value)
{
    // The clamp would let NaN through, so it is refused here and the old volume stays.
    if (!std::isfinite(value)) return;
    volume = std::clamp(value, 0.0f, 1.0f);
    instance.SetVolume(volume);
}

void AudioSource::OnDestroy()
{
    instance.Stop(StopMode::Immediate);
    instance.Release();
    instance = {};
}

} // namespace Brasswick::Engine
