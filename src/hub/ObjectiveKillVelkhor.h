#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Hub {

// Defeat the final overlord.
class ObjectiveKillVelkhor : public ObjectiveBattle {
public:

    // The overlord while it stands (present, with a node, not dead), else nothing.
    std::vector<Dungeon::Entities::INodeDestroyable*> GetRemainingDestroyables() const;

    std::string GetName() override;
    std::string GetDefaultTranslatedName() const override;
    STATE GetState() override;
    std::shared_ptr<Action> GetActiveAction() override;
    std::shared_ptr<Action> GetDeactiveAction() override;
    std::shared_ptr<ITask> GetTaskShowTitle() override;
    std::string GetVictoryBannerText() const override;
};

} // namespace Cindral::Hub
