/*
 * Passes each call to the current AudioSystem with the stored index, so a handle holds no volume
 * itself and reads as invalid, silent and pathless while no system exists.
 */
#include "platform/audio/AudioBus.h"

#include "platform/audio/AudioSystem.h"

namespace Brasswick::Engine {

bool AudioBus::IsValid() const { return AudioSystem::Current() && !AudioSystem::Current()->BusPath(index).empty(); }
float AudioBus::GetVolume() const { return AudioSystem::Current() ? AudioSystem::Current()->BusVolume(index) : 0.0f; }
void AudioBus::SetVolume(float volume)
{
    if (AudioSystem::Current()) AudioSystem::Current()->SetBusVolume(index, volume);
}
std::string AudioBus::Path() const { return AudioSystem::Current() ? AudioSystem::Current()->BusPath(index) : std::string(); }

} // namespace Brasswick::Engine
