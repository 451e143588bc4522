#include "tasks/battle/TaskSepulchanShieldBerserk.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

Brasswick::Engine::Routine TaskSepulchanShieldBerserk::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskSepulchanShieldBerserk ") + Name(guard));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
