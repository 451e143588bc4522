/*
 * Looks up a mixer bus by path and drives its volume from a stored number, directly or through a
 * tween that calls Apply.
 */
#include "framework/sound/FmodBusInstance.h"

#include "framework/sound/FmodFloatTween.h"
#include "platform/audio/AudioEventTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <cmath>

namespace Brasswick::Sound {

FmodBusInstance::FmodBusInstance(std::string path)
{
    if (Create(std::move(path))) return;
    std::string message = "[FmodBusInstance] unknown bus '";
    // The path was moved into Create, so the message reads the member, cut to the maximum path
    // length.
    message += eventPath.substr(0, Engine::AudioEventTable::kMaxPathBytes);
    message += Engine::AudioSystem::Current() ? "'; its volume stays as it is" : "' (no audio system)";
    Engine::Log::Warning(message);
}

bool FmodBusInstance::Create(std::string path)
{
    // The old tween must end before the bus and volume it works on are replaced.
    if (twnVolume) twnVolume->Kill();
    twnVolume.reset();
    busInstance.reset();
    volume = 0.0f;
    eventPath = std::move(path);
    Engine::AudioSystem* audio = Engine::AudioSystem::Current();
    Engine::AudioBus bus = audio ? audio->GetBus(eventPath) : Engine::AudioBus();
    if (!bus.IsValid()) return false;
    busInstance = bus;
    volume = bus.GetVolume();
    // A placeholder tween, so that SetVolume can call Kill without a null check whenever a bus is
    // held.
    twnVolume = Engine::Tweens::Empty();
    return true;
}

FmodBusInstance::~FmodBusInstance()
{
    if (twnVolume) twnVolume->Kill();
}

void FmodBusInstance::Apply() { busInstance->SetVolume(volume); }

void FmodBusInstance::SetVolume(float value, float duration)
{
    if (!busInstance || !std::isfinite(value)) return;
    twnVolume->Kill();
    if (duration <= 0.0f) {
        // The stored volume changes along with the bus, so a later tween starts from here.
        volume = value;
        Apply();
        return;
    }
    twnVolume = FmodFloatTween::To(volume, [this] { Apply(); }, value, duration);
}

} // namespace Brasswick::Sound
