#include "framework/sound/FmodConfig.h"

#include "platform/blackbox_support/AudioEventLog.h"

namespace Brasswick::Sound {

void FmodConfig::StopMusic(float fadeDuration)
{
    if (!music.empty()) {
        Engine::BlackboxSupport::AudioEventLog::Stop(music, fadeDuration);
    }
    music.clear();
}

} // namespace Brasswick::Sound
