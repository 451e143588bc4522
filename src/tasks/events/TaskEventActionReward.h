#pragma once

#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/TaskEventActionTrigger.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Base of the tasks that give a reward; TYPE tells a gain from a loss where a reward can be
// either. The amount and target are decided by the reward when it makes its task.
class TaskEventActionReward : public TaskEventActionTrigger<DungeonEventDialogActionReward> {
public:
    enum class TYPE : std::int32_t { ADD = 0, SUBSTRACT = 1 };
    static bool IsValid(TYPE value) { return value == TYPE::ADD || value == TYPE::SUBSTRACT; }

    using TaskEventActionTrigger::TaskEventActionTrigger;

protected:
    // The player's side; null, with one warning naming the task, when the mission has none
    // (a developer start): the reward then gives nothing.
    static Entities::NodePlayer* RequirePlayer(std::string_view task);
    // The one warning of a reward that cannot be given for want of `what`.
    static void WarnMissing(std::string_view task, std::string_view what);
    // Appends the reward's line (or another presentation step) on the default lane.
    void AppendLine(std::shared_ptr<Blackbox::Steps::IStep> step) { AppendStep(std::move(step)); }
};

} // namespace Cindral::Dungeon::Exploration::Tasks
