#pragma once

#include "timelines/StepUIElement.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogInfo;
}

namespace Cindral::Dungeon::Timelines {

// Shows the dialog of an event on the event screen; isVictoryAction marks the dialog shown after
// a won fight. Done in its first frame; without the event screen, one error and done on the next
// frame; without a dialog record it shows nothing.
class StepUIDungeonEventDialogShow : public StepUIElement {
public:
    StepUIDungeonEventDialogShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info, bool isVictoryAction);
    const std::shared_ptr<Exploration::DungeonEventDialogInfo>& GetInfo() const { return info; }
    bool IsVictoryAction() const { return isVictoryAction; }

protected:
    void Start() override;

private:
    std::shared_ptr<Exploration::DungeonEventDialogInfo> info;
    bool isVictoryAction;
};

} // namespace Cindral::Dungeon::Timelines
