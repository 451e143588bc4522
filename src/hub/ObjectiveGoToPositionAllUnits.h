#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Hub {

// Bring every commander into the exit area: done once each active, live commander stands on
// one of its cells, provided the player still has an active, live unit.
class ObjectiveGoToPositionAllUnits : public ObjectiveBattle {
public:
    std::vector<Dungeon::Entities::IAreaTrigger*> areaTriggers;
    // Localisation term of the area's label.
    std::string objectiveAreaName;
    const std::vector<Dungeon::Entities::IAreaTrigger*>& GetAreaTriggers() const { return areaTriggers; }
    // The active, live commanders standing on none of the area's cells (one of several cells
    // counts once).
    int GetRemainingUnits() const;

    std::string GetName() override;
    std::string GetDefaultTranslatedName() const override;
    STATE GetState() override;
    std::shared_ptr<Action> GetActiveAction() override;
    std::shared_ptr<Action> GetDeactiveAction() override;
    std::shared_ptr<ITask> GetTaskShowTitle() override;
    std::shared_ptr<ITask> GetTaskLoad() override;
    std::shared_ptr<ITask> GetTaskStart() override;
    std::string GetVictoryBannerText() const override;
};

} // namespace Cindral::Hub
