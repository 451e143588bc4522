#pragma once

#include "data/EquipmentBehaviourOwnerBuffableData.h"
#include "data/Buff.h"
#include "data/EquipmentBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// Buffs the item gives its wearer when the wearer is initialised.
class EquipmentBehaviourOwnerBuffable : public EquipmentBehaviourBuffList<EquipmentBehaviourOwnerBuffableData, Buff> {
public:
    EquipmentBehaviourOwnerBuffable();
    ~EquipmentBehaviourOwnerBuffable() override;

    // "buffs", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
