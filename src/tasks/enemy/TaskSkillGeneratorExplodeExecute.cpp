#include "tasks/enemy/TaskSkillGeneratorExplodeExecute.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INode.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillGeneratorExplodeExecute::Execute()
{
    if (Blackbox::StandInCalls::Recording()) {
        const auto asset = skill ? skill->GetRefSkill() : nullptr;
        Blackbox::StandInCalls::Note("TaskSkillGeneratorExplodeExecute " + (user ? Config::NodeName::Of(user) : std::string("none")) +
                                     " " + (asset ? asset->name : std::string("none")));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
