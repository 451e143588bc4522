#include "tasks/battle/TaskExploCanticleView.h"

#include "blackbox/StandInCalls.h"
#include "hub/Canticle.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

TaskExploCanticleView::TaskExploCanticleView(std::vector<std::shared_ptr<Hub::Canticle>> canticles)
    : canticles(std::move(canticles))
{
}

TaskExploCanticleView::~TaskExploCanticleView() = default;

Brasswick::Engine::Routine TaskExploCanticleView::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskExploCanticleView " + std::to_string(canticles.size()));
    close = true;
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
