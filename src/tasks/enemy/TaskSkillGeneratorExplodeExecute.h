#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// A shield generator's explosion through its skill. Here: it notes the call
// ("TaskSkillGeneratorExplodeExecute <generator> <skill>") and hurts nothing.
class TaskSkillGeneratorExplodeExecute : public Blackbox::Tasks::Task {
public:
    TaskSkillGeneratorExplodeExecute(Entities::INode* user, Data::ISkill* skill) : user(user), skill(skill) {}

    Entities::INode* GetUser() const { return user; }
    Data::ISkill* GetSkill() const { return skill; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INode* user = nullptr;
    Data::ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
