#include "vfx/VFXOrrivaxFireWave.h"

#include "framework/sound/FmodEventInstance.h"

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
    VFX::Play();
    StartSounds();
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

void VFXOrrivaxFireWave::OnDestroy()
{
    // The loops never outlive the wall they belong to.
    if (sound) sound->Stop(0.0f);
    if (soundReverb) soundReverb->Stop(0.0f);
    VFX::OnDestroy();
}

} // namespace Cindral::Dungeon::Effects
