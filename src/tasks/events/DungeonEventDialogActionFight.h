#pragma once

#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// Starts the event's battle; victoryActions run once the battle is won.
class DungeonEventDialogActionFight : public DungeonEventDialogAction {
public:
    bool overrideTemplate = false;
    RoomTemplateData::TEMPLATE template_ = RoomTemplateData::TEMPLATE::TEMPLATE_1;  // "template" in content files
    List victoryActions;

    std::shared_ptr<Tasks::ITaskDialogActionTrigger> GetTaskTrigger() const override;
    int GetPriorityLevel() const override { return -100; }
    TYPE GetActionType() const override { return TYPE::FIGHT; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
