#pragma once

#include "blackbox/ActionItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Attribute;
class EquipmentBehaviourOwnerAttributeModifier;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Readies the unit's skills and the lasting effects of its gear when it is initialised: the
// skills its items grant join its set, every skill of the set is enabled, then the items' owner
// modifiers (without the three life maxima, which the life-maximum actions give) and the skills'
// owner modifiers are added. Initialising the unit again adds no skill whose asset the set holds
// already, enables no skill twice and adds no modifier whose GUID the unit holds. Queues no steps.
class ActionINodeSkillableInit : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableInit(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}

    // The behaviour's attributes in order, without those of kind AttributeHPMax,
    // AttributeArmorEnergeticMax or AttributeArmorPhysicalMax (or a kind derived from them); a
    // null entry is kept.
    static std::vector<std::shared_ptr<Data::Attribute>> GetEquipmentBehaviourOwnerAttributeModifier(
        const Data::EquipmentBehaviourOwnerAttributeModifier& behaviour);

private:
    // The modifiers whose GUID the unit does not hold yet.
    std::vector<std::shared_ptr<Data::Attribute>> NotHeld(const std::vector<std::shared_ptr<Data::Attribute>>& modifiers) const;
};

} // namespace Cindral::Dungeon::Actions
