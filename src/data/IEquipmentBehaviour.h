#pragma once

#include "data/EquipmentBehaviourData.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkill;

// One optional behaviour of an equipment asset. Items hold copies of their asset's behaviours;
// each names the class of the saved record that goes with it.
class IEquipmentBehaviour : public Brasswick::Engine::Serializable {
public:
    // Attach to a freshly made item and reset.
    virtual void Initialize(IEquipment* equipment) = 0;
    // Attach to a loaded item.
    virtual void Load(IEquipment* equipment) = 0;
    // The skills the behaviour gives the item, in order.
    virtual const std::vector<std::shared_ptr<ISkill>>& GetAdditionalSkills() const = 0;
    virtual EquipmentBehaviourData::Type GetDataType() const = 0;
};

} // namespace Cindral::Dungeon::Data
