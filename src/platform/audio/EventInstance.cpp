/*
 * Forwards each handle call, with the stored id, to the current audio system, which holds all the
 * state. The system is looked up anew on each call, so a handle may outlive it and simply turns
 * inert.
 */
#include "platform/audio/EventInstance.h"

#include "platform/audio/AudioSystem.h"

namespace Brasswick::Engine {

namespace {
AudioSystem* System() { return AudioSystem::Current(); }
} // namespace

// Checking for id 0 first answers an empty handle without asking the system.
bool EventInstance::IsValid() const { return id != 0 && System() && System()->HasInstance(id); }
void EventInstance::Start()
{
    if (System()) System()->InstanceStart(id);
}
void EventInstance::Stop(StopMode mode)
{
    if (System()) System()->InstanceStop(id, mode);
}
float EventInstance::GetVolume() const { return System() ? System()->InstanceVolume(id) : 0.0f; }
void EventInstance::SetVolume(float volume)
{
    if (System()) System()->InstanceSetVolume(id, volume);
}
bool EventInstance::SetParameter(std::string_view name, float value)
{
    return System() && System()->InstanceSetParameter(id, name, value);
}
// The output value is written only when this returns true, so callers can preset a default.
bool EventInstance::GetParameter(std::string_view name, float& value) const
{
    return System() && System()->InstanceParameter(id, name, value);
}
void EventInstance::Set3DPosition(glm::vec3 position)
{
    if (System()) System()->InstanceSetPosition(id, position);
}
glm::vec3 EventInstance::Get3DPosition() const { return System() ? System()->InstancePosition(id) : glm::vec3(0.0f); }
PlaybackState EventInstance::GetPlaybackState() const
{
    return System() ? System()->InstanceState(id) : PlaybackState::STOPPED;
}
void EventInstance::Release()
{
    if (System()) System()->InstanceRelease(id);
}
std::string EventInstance::Path() const { return System() ? System()->InstancePath(id) : std::string(); }

} // namespace Brasswick::Engine
