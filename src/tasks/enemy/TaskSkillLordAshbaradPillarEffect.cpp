#include "tasks/enemy/TaskSkillLordAshbaradPillarEffect.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

Brasswick::Engine::Routine TaskSkillLordAshbaradPillarEffect::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskSkillLordAshbaradPillarEffect ") + Name(lord));
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
