#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Hub {

// Destroy the listed targets: done once none of them is left standing (a missing or dead
// entry counts as done).
class ObjectiveDestroyOthrin : public ObjectiveBattle {
public:
    std::vector<Dungeon::Entities::INodeDestroyable*> destroyables;
    // The targets still standing: set, with a node, not dead; in list order.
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
