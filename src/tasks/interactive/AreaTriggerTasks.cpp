#include "tasks/interactive/AreaTriggerTasks.h"

#include "tasks/enemy/TaskSkillLordQuthranActivation.h"
#include "tasks/enemy/TaskSkillLordTirzhelActivation.h"
#include "tasks/interactive/TaskIAreaTriggerTaskTrigger.h"

#include <functional>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

using Factory = std::function<std::shared_ptr<ITaskIAreaTriggerTask>()>;

const std::vector<std::pair<std::string, Factory>>& Kinds()
{
    static const std::vector<std::pair<std::string, Factory>> kinds{
        {"TaskIAreaTriggerTaskTrigger", [] { return std::make_shared<TaskIAreaTriggerTaskTrigger>(); }},
        {"TaskSkillLordTirzhelActivation", [] { return std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelActivation>(); }},
        {"TaskSkillLordQuthranActivation", [] { return std::make_shared<Enemy::Tasks::TaskSkillLordQuthranActivation>(); }},
    };
    return kinds;
}

} // namespace

std::shared_ptr<ITaskIAreaTriggerTask> AreaTriggerTasks::Create(const std::string& name)
{
    for (const auto& [kind, factory] : Kinds()) {
        if (kind == name) return factory();
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
