/*
 * Start schedules the sound and returns without waiting for it.
 */
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"

#include "blackbox/OneShotSounds.h"
#include "framework/Utils/TimeManager.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventPlayOneShotDelayed::StepFmodEventPlayOneShotDelayed(std::string path, float delay, float)
    : StepItem(std::move(path)), delay(delay)
{
}

void StepFmodEventPlayOneShotDelayed::Start()
{
    if (!OneShotSounds::HasTimeManager(*this)) return;
    // The path is copied into the callback, which therefore does not need the step to exist when
    // the delay runs out.
    Brasswick::Utils::TimeManager::Delay(delay, [path = item] { OneShotSounds::PlayOnMainCamera(path); });
}

} // namespace Cindral::Dungeon::Blackbox::Steps
