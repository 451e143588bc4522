#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Hub {

// Hold out for a number of full battle turns from the turn it started on.
class ObjectiveSurvive : public ObjectiveBattle {
public:
    int nbFullTurn = 0;
    // The turns still to hold: nbFullTurn less the turns gone since the start, never negative.
    int GetRemainingTurn();

    std::string GetName() override;
    std::string GetDefaultTranslatedName() const override;
    STATE GetState() override;
    std::shared_ptr<ITask> GetTaskShowTitle() override;
    std::shared_ptr<ITask> GetTaskStart() override;
    std::string GetVictoryBannerText() const override;
};

} // namespace Cindral::Hub
