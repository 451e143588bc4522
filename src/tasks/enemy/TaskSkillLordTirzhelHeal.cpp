#include "tasks/enemy/TaskSkillLordTirzhelHeal.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

Brasswick::Engine::Routine TaskSkillLordTirzhelHeal::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskSkillLordTirzhelHeal ") + Name(lord));
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
