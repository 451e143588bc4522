/*
 * Stores a list of event paths with one shared delay, and picks a path by random index.
 */
#include "framework/sound/FmodRandomSoundObject.h"

#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"

namespace Brasswick::Sound {

void FmodRandomSoundObject::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("randomEvents", randomEvents);
    archive.Field("delay", delay);
}

std::string FmodRandomSoundObject::GetFmodEventName()
{
    if (randomEvents.empty()) return {};
    // Relies on Range leaving out its upper bound: three events give index 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(randomEvents.size()));
    return randomEvents[static_cast<std::size_t>(index)];
}

} // namespace Brasswick::Sound
