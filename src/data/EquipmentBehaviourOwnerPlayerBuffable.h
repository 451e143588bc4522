#pragma once

#include "data/EquipmentBehaviourOwnerPlayerBuffableData.h"
#include "data/BuffPlayer.h"
#include "data/EquipmentBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// Side-wide buffs the item gives its wearer's side when the wearer is initialised.
class EquipmentBehaviourOwnerPlayerBuffable
    : public EquipmentBehaviourBuffList<EquipmentBehaviourOwnerPlayerBuffableData, BuffPlayer> {
public:
    EquipmentBehaviourOwnerPlayerBuffable();
    ~EquipmentBehaviourOwnerPlayerBuffable() override;

    // "buffs", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
