/*
 * Builds volume tweens that hand each value to a callback, and reads a bus volume with a fallback
 * so that a missing mixer never stops the caller.
 */
#include "ui/contexts/ContextVolumeTween.h"

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Contexts {

std::shared_ptr<Brasswick::Engine::Tween> TweenVolume(const std::shared_ptr<Brasswick::Engine::Tween>& running,
                                                      float from, float to, float seconds, void (*apply)(float))
{
    if (running) running->Kill(false);
    // Getter and setter share this one float through the shared pointer, which also keeps it alive
    // after the function returns; two plain copies would drift apart.
    auto current = std::make_shared<float>(from);
    return Brasswick::Engine::Tweens::To<float>(
        [current] { return *current; },
        [current, apply](const float& value) {
            *current = value;
            // The settings layer swallows mixer failures; the tween goes on whatever happens.
            apply(value);
        },
        to, seconds);
}

float BusVolumeOr(const char* path, float fallback)
{
    try {
        if (Brasswick::Engine::AudioSystem* audio = Brasswick::Engine::AudioSystem::Current()) {
            Brasswick::Engine::AudioBus bus = audio->GetBus(path);
            if (bus.IsValid()) return bus.GetVolume();
        }
    } catch (...) {
    }
    // Reached when there is no audio system, when the bus is invalid, and after an exception.
    return fallback;
}

} // namespace Cindral::Contexts
