#include "tasks/battle/TaskCanticleDeactivate.h"

#include "blackbox/StandInCalls.h"
#include "hub/Canticle.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"

#include <algorithm>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskCanticleDeactivate::Execute()
{
    if (const auto& record = BattleManager::battleData) {
        auto& canticles = record->canticles;
        const auto found = std::find(canticles.begin(), canticles.end(), canticle);
        if (found != canticles.end()) canticles.erase(found);
    }
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskCanticleDeactivate " + (canticle ? canticle->name : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
