/*
 * Declares an action that hands a break flag to a game effect, with the pointers and the empty
 * step queue coming from the base template.
 */
#pragma once

#include "actions/ActionEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourBreakable;
}

namespace Cindral::Dungeon::Actions {

// Breaks an item (true) or repairs it (false).
class ActionEquipmentBehaviourBreakableBreak : public ActionEquipmentBehaviour<Data::EquipmentBehaviourBreakable> {
public:
    ActionEquipmentBehaviourBreakableBreak(std::shared_ptr<Data::IEquipment> equipment,
                                           std::shared_ptr<Data::EquipmentBehaviourBreakable> behaviour,
                                           bool breakValue);

    void ManageGameEffects() override;

private:
    // Set by the constructor and without a setter, so one action does one direction.
    bool breakValue;
};

} // namespace Cindral::Dungeon::Actions
