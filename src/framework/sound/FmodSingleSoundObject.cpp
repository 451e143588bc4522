/*
 * Hands the archive the base asset's fields first, then the event path and delay.
 */
#include "framework/sound/FmodSingleSoundObject.h"

#include "platform/serialization/Archive.h"

namespace Brasswick::Sound {

void FmodSingleSoundObject::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("eventName", eventName);
    archive.Field("delay", delay);
}

} // namespace Brasswick::Sound
