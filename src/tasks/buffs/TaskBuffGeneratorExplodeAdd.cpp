/*
 * Looks up the explosion skill in the generator's own record and runs it as a nested task. The
 * buff is not read, so its absence does not stop the explosion.
 */
#include "tasks/buffs/TaskBuffGeneratorExplodeAdd.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorData.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/enemy/TaskSkillGeneratorExplodeExecute.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffGeneratorExplodeAdd::Execute()
{
    Entities::INodeBuffable* holder = GetNodeBuffable();
    auto* generator = dynamic_cast<Entities::NodeGenerator*>(holder);
    // The cast alone would also let classes derived from NodeGenerator through. The null test must
    // stay in front, as typeid on a dereferenced null pointer throws.
    if (!generator || typeid(*generator) != typeid(Entities::NodeGenerator)) co_return;
    const auto record = generator->GetNodeGeneratorData();
    // A missing record and a missing skill both end as null and share the warning below.
    const std::shared_ptr<Data::ISkill> skill =
        record ? record->skills.Get(Data::SkillBehaviourTag::TAG::QUICK_METAL_RANDOM) : nullptr;
    if (!skill) {
        Brasswick::Engine::Log::Warning("[TaskBuffGeneratorExplodeAdd] " + Config::NodeName::Of(generator) +
                                        " has no explosion skill; it does not explode");
        co_return;
    }
    // The task gets a raw pointer; the local shared_ptr keeps the skill alive while this routine
    // is suspended here.
    co_yield Task::Execute(std::make_shared<Enemy::Tasks::TaskSkillGeneratorExplodeExecute>(generator, skill.get()));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
