#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogInfo;
}

namespace Cindral::Dungeon::Timelines {

// Shows the choices of an event's dialog on the event screen; done at once. Without the event
// screen, or without a dialog record, it shows nothing.
class StepUIDungeonEventDialogActionsShow : public Blackbox::Steps::Step {
public:
    explicit StepUIDungeonEventDialogActionsShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info);
    const std::shared_ptr<Exploration::DungeonEventDialogInfo>& GetInfo() const { return info; }

protected:
    void Start() override;
    void End() override {}

private:
    std::shared_ptr<Exploration::DungeonEventDialogInfo> info;
};

} // namespace Cindral::Dungeon::Timelines
