#include "tasks/battle/TaskCanticleChoose.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeForgewright.h"
#include "helpers/NodeName.h"
#include "hub/Canticle.h"
#include "tasks/battle/TaskCanticleActivate.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

TaskCanticleChoose::TaskCanticleChoose(Canticles canticles, bool use) : canticles(std::move(canticles)), use(use) {}

Brasswick::Engine::Routine TaskCanticleChoose::Execute()
{
    std::string offered;
    for (const auto& canticle : canticles) {
        if (!offered.empty()) offered += ",";
        offered += canticle ? canticle->name : std::string("none");
    }
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskCanticleChoose " + offered + " use=" + (use ? "true" : "false") +
                                 " base=" + (baseCanticle ? "true" : "false") + " commander=" +
                                 (prayingCommander ? Config::NodeName::Of(prayingCommander) : std::string("none")));

    const std::shared_ptr<Hub::Canticle> chosen = canticles.empty() ? nullptr : canticles.front();
    if (!chosen) {
        Blackbox::StandInCalls::Note("TaskCanticleChoose closed");
        if (onEnd) onEnd(true);
        co_return;
    }
    if (onEnd) onEnd(false);
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskCanticleChoose activate " + chosen->name);
    co_yield Task::Execute(std::make_shared<TaskCanticleActivate>(chosen, use));
}

} // namespace Cindral::Dungeon::Battle::Tasks
