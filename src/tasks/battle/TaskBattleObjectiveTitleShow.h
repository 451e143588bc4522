#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace Cindral::Hub {
class ObjectiveBattle;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows a battle objective's title: its name in the title banner, then a wait as long as the
// banner stays. The steps are queued; the task does not wait for them. The kinds with targets
// frame and mark them around the banner.
class TaskBattleObjectiveTitleShow : public Blackbox::Tasks::TaskItem<std::shared_ptr<Hub::ObjectiveBattle>> {
public:
    explicit TaskBattleObjectiveTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective);

    const std::shared_ptr<Hub::ObjectiveBattle>& GetObjectiveBattle() const { return item; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    // How long the banner stays, in seconds.
    virtual float GetDuration() const { return 4.0f; }

protected:
    using TargetSteps = std::function<void(Entities::INode*)>;

    // The banner and its wait.
    void AppendTitle();
    // The camera on the targets (centred on one, framed at speed 10 for several), each target
    // marked, the banner, each target unmarked and the framing ended. No target: the banner only.
    void AppendTitleOnTargets(const std::vector<Entities::INode*>& targets, const TargetSteps& mark,
                              const TargetSteps& unmark);
    // The points framed at speed 10 inside the objective's marker actions, even one; no point:
    // the banner only.
    void AppendTitleOnPoints(const std::vector<glm::vec3>& points);
    // A white label with the text as its second line at the target's centre, in the battle
    // HUD, keyed by the target; and its removal.
    void AppendTargetLabel(Entities::INode* target, std::string text);
    void AppendTargetLabelRemove(Entities::INode* target);
    // The key of a target's label: the target object itself, whichever face it is seen by.
    static const void* LabelId(Entities::INode* target);
};

} // namespace Cindral::Dungeon::Battle::Tasks
