#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Hub {

// Defeat every enemy unit of the battle.
class ObjectiveKillAllEnemies : public ObjectiveBattle {
public:


    std::string GetName() override;
    std::string GetDefaultTranslatedName() const override;
    STATE GetState() override;
    std::shared_ptr<ITask> GetTaskShowTitle() override;
    std::string GetVictoryBannerText() const override;
};

} // namespace Cindral::Hub
