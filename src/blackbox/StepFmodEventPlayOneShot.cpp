/*
 * Stores the path as the step's item and hands it to OneShotSounds in Start; the unnamed float is
 * ignored.
 */
#include "blackbox/StepFmodEventPlayOneShot.h"

#include "blackbox/OneShotSounds.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventPlayOneShot::StepFmodEventPlayOneShot(std::string path, float) : StepItem(std::move(path)) {}

void StepFmodEventPlayOneShot::Start()
{
    OneShotSounds::PlayOnMainCamera(item);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
