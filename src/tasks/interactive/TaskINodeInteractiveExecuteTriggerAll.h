#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Executes a set of interactive objects together. The objects that may act side by side go first,
// each on a lane of its own starting half a second after the previous one, framed by the camera;
// then the others one after the other, each alone on the timeline. The set is fixed before the
// first execution, so an object an earlier one makes unable to execute still runs.
class TaskINodeInteractiveExecuteTriggerAll : public Blackbox::Tasks::Task {
public:
    static constexpr float FRAMING_SPEED = 10.0f;
    static constexpr float SINGLE_POINT_TOLERANCE = 2.0f;
    static constexpr float STAGGER = 0.5f;
    static constexpr float FIRST_PASS_END_WAIT = 1.0f;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The objects of GetNodeInteractives that can execute now, in order.
    std::vector<Entities::INodeInteractive*> GetAvailableNodeInteractives();

protected:
    virtual std::vector<Entities::INodeInteractive*> GetNodeInteractives() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::Task> GetTaskExecuteFirstPass(Entities::INodeInteractive* object) = 0;
    virtual std::shared_ptr<Blackbox::Tasks::Task> GetTaskExecuteSecondPass(Entities::INodeInteractive* object) = 0;
    virtual Brasswick::Engine::Routine BeforeExecute(Entities::INodeInteractive* object) = 0;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
