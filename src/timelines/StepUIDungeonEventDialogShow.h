#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogInfo;
}

namespace Cindral::Dungeon::Timelines {

// Shows the dialog of an event on the event screen; isVictoryAction marks the dialog shown after
// a won fight. Done at once. Without the event screen, or without a dialog record, it shows
// nothing.
class StepUIDungeonEventDialogShow : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventDialogShow(std::shared_ptr<Exploration::DungeonEventDialogInfo> info, bool isVictoryAction);
    const std::shared_ptr<Exploration::DungeonEventDialogInfo>& GetInfo() const { return info; }
    bool IsVictoryAction() const { return isVictoryAction; }

protected:
    void Start() override;
    void End() override {}

private:
    std::shared_ptr<Exploration::DungeonEventDialogInfo> info;
    bool isVictoryAction;
};

} // namespace Cindral::Dungeon::Timelines
