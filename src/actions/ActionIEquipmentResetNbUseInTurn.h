#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Actions {

// At the end of its owner's turn: the item's uses in the turn go back to 0. Queues no steps.
class ActionIEquipmentResetNbUseInTurn : public Blackbox::Actions::ActionItem<std::shared_ptr<Data::IEquipment>> {
public:
    explicit ActionIEquipmentResetNbUseInTurn(std::shared_ptr<Data::IEquipment> item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
