/*
 * Passes the inline sound's event path and delay to the archive under fixed keys.
 */
#include "framework/sound/FmodSingleSoundData.h"

#include "platform/serialization/Archive.h"

namespace Brasswick::Sound {

void FmodSingleSoundData::Serialize(Engine::Archive& archive)
{
    archive.Field("eventName", eventName);
    archive.Field("delay", delay);
}

} // namespace Brasswick::Sound
