#pragma once

#include "timelines/StepUIElement.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogInfo;
}

namespace Cindral::Dungeon::Timelines {

// Shows the choices of an event's dialog on the event screen. Done in its first frame; without
// the event screen, one error and done on the next frame; without a dialog record it shows
// nothing.
class StepUIDungeonEventDialogActionsShow : public StepUIElement {
public:
    explicit StepUIDungeonEventDialogActionsShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info);
    const std::shared_ptr<Exploration::DungeonEventDialogInfo>& GetInfo() const { return info; }

protected:
    void Start() override;

private:
    std::shared_ptr<Exploration::DungeonEventDialogInfo> info;
};

} // namespace Cindral::Dungeon::Timelines
