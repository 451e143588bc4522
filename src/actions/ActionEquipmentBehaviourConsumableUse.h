#pragma once

#include "actions/ActionEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourConsumable;
}

namespace Cindral::Dungeon::Actions {

// Takes a number of items from an item's stock (within 0 and its full stock).
class ActionEquipmentBehaviourConsumableUse : public ActionEquipmentBehaviour<Data::EquipmentBehaviourConsumable> {
public:
    ActionEquipmentBehaviourConsumableUse(std::shared_ptr<Data::IEquipment> equipment,
                                          std::shared_ptr<Data::EquipmentBehaviourConsumable> behaviour, int items);

    void ManageGameEffects() override;

private:
    int items;
};

} // namespace Cindral::Dungeon::Actions
