/*
 * Notes the event path and fade through StandInCalls, then has FmodConfig start the track as
 * battle music.
 */
#include "blackbox/StepFmodEventInstanceStartBattleMusic.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventInstanceStartBattleMusic::StepFmodEventInstanceStartBattleMusic(Brasswick::Sound::FmodEventInstance& music,
                                                                             float fadeDuration)
    : StepItem(&music), fadeDuration(fadeDuration)
{
    SetInstant();
}

void StepFmodEventInstanceStartBattleMusic::Start()
{
    // The constructor takes a reference and stores its address, so item is not null here and needs
    // no check before it is dereferenced.
    StandInCalls::Note("StepFmodEventInstanceStartBattleMusic " + item->GetEventPath() + " " +
                       StandInText::Number(fadeDuration));
    Brasswick::Sound::FmodConfig::StartBattleMusic(*item, fadeDuration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
