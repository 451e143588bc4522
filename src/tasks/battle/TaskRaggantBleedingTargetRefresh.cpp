#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

Brasswick::Engine::Routine TaskRaggantBleedingTargetRefresh::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskRaggantBleedingTargetRefresh ") + Name(source) + " " + Name(target) +
                                 (forceRefresh ? " true" : " false"));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
