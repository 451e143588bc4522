#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"

#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/SearchAllConstraints.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilSpindrelRevenant::Setup()
{
    Brasswick::Sound::FmodEventInstance* presence = item->sfxPresenceEvent.get();
    if (Config::SearchAllConstraints::Dead(item)) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(presence, 0.3f));
    } else {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(presence, 1.0f));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
