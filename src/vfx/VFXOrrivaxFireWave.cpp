#include "vfx/VFXOrrivaxFireWave.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodEventInstance.h"

#include <utility>

namespace Cindral::Dungeon::Effects {

VFXOrrivaxFireWave::VFXOrrivaxFireWave() = default;
VFXOrrivaxFireWave::~VFXOrrivaxFireWave() = default;

void VFXOrrivaxFireWave::SetFmodEvents(const std::string& fmodEvent, const std::string& fmodEventReverb)
{
    if (sound) sound->Stop(0.0f);
    if (soundReverb) soundReverb->Stop(0.0f);
    fmodEventPath = fmodEvent;
    fmodEventReverbPath = fmodEventReverb;
    sound = std::make_unique<Brasswick::Sound::FmodEventInstance>(fmodEventPath, &fmodAttachable);
    soundReverb = std::make_unique<Brasswick::Sound::FmodEventInstance>(fmodEventReverbPath, &fmodAttachable);
    if (IsPlaying()) StartSounds();
}

void VFXOrrivaxFireWave::Play()
{
    StartSounds();
    VFX::Play();
}

void VFXOrrivaxFireWave::StartSounds()
{
    if (sound && !sound->IsPlaying()) sound->Start(0.0f);
    if (soundReverb && !soundReverb->IsPlaying()) soundReverb->Start(0.0f);
}

void VFXOrrivaxFireWave::Update()
{
    VFX::Update();
    fmodAttachable.RaiseOnUpdate();
}

void VFXOrrivaxFireWave::Destroy()
{
    VFX::Destroy();
    FadeOutSounds();
}

void VFXOrrivaxFireWave::OnDestroy()
{
    // The loops never outlive the wall they belong to.
    FadeOutSounds();
    VFX::OnDestroy();
}

void VFXOrrivaxFireWave::FadeOutSounds()
{
    if (!sound && !soundReverb) return;
    if (sound) sound->Stop(kSoundFadeOut);
    if (soundReverb) soundReverb->Stop(kSoundFadeOut);
    // The loops outlive the effect for their fade (they stop following it as it goes); without
    // a time manager they go at once, with the audio's own fade-out.
    auto fading = std::make_shared<std::pair<std::unique_ptr<Brasswick::Sound::FmodEventInstance>,
                                             std::unique_ptr<Brasswick::Sound::FmodEventInstance>>>(std::move(sound),
                                                                                                    std::move(soundReverb));
    Brasswick::Utils::TimeManager::Delay(kSoundFadeOut, [fading] {});
}

} // namespace Cindral::Dungeon::Effects
