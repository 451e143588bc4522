#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Actions {

// At battle start and end: the item's uses in the turn go back to 0. Queues no steps.
class ActionIEquipmentReset : public Blackbox::Actions::ActionItem<std::shared_ptr<Data::IEquipment>> {
public:
    explicit ActionIEquipmentReset(std::shared_ptr<Data::IEquipment> item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
