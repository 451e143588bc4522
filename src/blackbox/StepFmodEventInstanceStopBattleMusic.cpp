/*
 * Passes the fade to FmodConfig; it holds no sound instance, so there is no null case.
 */
#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"

#include "framework/sound/FmodConfig.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepFmodEventInstanceStopBattleMusic::Start()
{
    Brasswick::Sound::FmodConfig::StopBattleMusic(fadeDuration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
