#include "framework/sound/FmodEventInstance.h"

#include "platform/blackbox_support/AudioEventLog.h"

namespace Brasswick::Sound {

void FmodEventInstance::Stop(float fadeDuration) const
{
    if (!path.empty()) {
        Engine::BlackboxSupport::AudioEventLog::Stop(path, fadeDuration);
    }
}

} // namespace Brasswick::Sound
