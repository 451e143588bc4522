/*
 * Picks a stop or a start step by the dead flag; the step is only built here, and running it is
 * left to the caller.
 */
#include "tasks/buffs/PresenceSoundStep.h"

#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"

namespace Cindral::Dungeon::Buffs::Tasks {

std::shared_ptr<Blackbox::Steps::IStep> PresenceSoundStep(Brasswick::Sound::FmodEventInstance* presence, bool dead)
{
    if (dead) return std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(presence, 0.3f);
    return std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(presence, 1.0f);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
