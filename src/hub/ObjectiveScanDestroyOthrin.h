#pragma once

#include "hub/ObjectiveBattle.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Hub {

// Scan or destroy the listed props: a prop is done once scanned or destroyed (a missing
// entry counts as done).
class ObjectiveScanDestroyOthrin : public ObjectiveBattle {
public:
    std::vector<Dungeon::Entities::NodeVexilProps*> props;
    // The props neither scanned nor destroyed, in list order.
    std::vector<Dungeon::Entities::NodeVexilProps*> GetRemainingProps() const;

    std::string GetName() override;
    std::string GetDefaultTranslatedName() const override;
    STATE GetState() override;
    std::shared_ptr<Action> GetActiveAction() override;
    std::shared_ptr<Action> GetDeactiveAction() override;
    std::shared_ptr<ITask> GetTaskShowTitle() override;
    std::string GetVictoryBannerText() const override;
};

} // namespace Cindral::Hub
