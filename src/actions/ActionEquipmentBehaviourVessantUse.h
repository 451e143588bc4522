#pragma once

#include "actions/ActionEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
class ISkill;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::Actions {

// One use of a skill of an item with a weapon spirit: an angry spirit first gives the skill its
// calm form back, the spirit then rises a level (past its maximum to 0), and a spirit angry
// after that gives the skill its angry form.
class ActionEquipmentBehaviourVessantUse : public ActionEquipmentBehaviour<Data::EquipmentBehaviourVessant> {
public:
    ActionEquipmentBehaviourVessantUse(std::shared_ptr<Data::IEquipment> equipment,
                                       std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour,
                                       std::shared_ptr<Data::ISkill> skill);

    void ManageGameEffects() override;

private:
    bool IsAngry() const;
    // Switch the skill to its calm or its angry form; a skill without the pair keeps its form.
    void Calm();
    void Angry();

    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::Actions
