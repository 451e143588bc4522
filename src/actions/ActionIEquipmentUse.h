#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Actions {

// Counts uses of an item in the current turn. Queues no steps.
class ActionIEquipmentUse : public Blackbox::Actions::ActionItem<std::shared_ptr<Data::IEquipment>> {
public:
    ActionIEquipmentUse(std::shared_ptr<Data::IEquipment> item, int nbUse);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int nbUse;
};

} // namespace Cindral::Dungeon::Actions
