#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Hub {

// Reach the listed zones: done once every one of them has fired.
class ObjectiveGoToPosition : public ObjectiveBattle {
public:
    std::vector<Dungeon::Entities::IAreaTrigger*> areaTriggers;
    // Its zones that have not fired yet, in order.
    std::vector<Dungeon::Entities::IAreaTrigger*> GetRemainingAreaTriggers() const;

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
