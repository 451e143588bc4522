#include "tasks/unitturn/SkillTaskTypes.h"

#include "blackbox/BlackboxText.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"

#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

template <class T>
std::shared_ptr<ITaskNodeSkillable> Make()
{
    return std::make_shared<T>();
}

template <class... T>
Brasswick::Engine::NamedRegistry<SkillTaskTypes::Factory> Table()
{
    Brasswick::Engine::NamedRegistry<SkillTaskTypes::Factory> table("SkillTaskTypes");
    (table.Add(Blackbox::BlackboxText::TypeName(typeid(T)), &Make<T>), ...);
    return table;
}

} // namespace

const Brasswick::Engine::NamedRegistry<SkillTaskTypes::Factory>& SkillTaskTypes::Get()
{
    static const auto table =
        Table<TaskINodeSkillableSkill, TaskINodeSkillableSkillCanticleSelectPrepare,
              TaskINodeSkillableSkillCanticleSelectExecute, Attacks::Tasks::TaskSkillAttackSingleTargetExecute>();
    return table;
}

std::shared_ptr<ITaskNodeSkillable> SkillTaskTypes::Create(std::string_view name)
{
    const Factory* factory = Get().Find(name);
    return factory ? (*factory)() : nullptr;
}

std::shared_ptr<ITaskNodeSkillable> SkillTaskTypes::CreateLike(const ITaskNodeSkillable& task)
{
    return Create(Blackbox::BlackboxText::TypeName(typeid(task)));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
