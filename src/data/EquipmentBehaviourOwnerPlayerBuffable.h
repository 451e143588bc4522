#pragma once

#include "data/EquipmentBehaviourOwnerPlayerBuffableData.h"
#include "data/EquipmentBehaviourBuffList.h"

namespace Cindral::Dungeon::Data {

// Side-wide buffs the item gives its wearer's side when the wearer is initialised. Here: held as
// plain buffs; narrowed to the side-wide kind once that kind exists.
class EquipmentBehaviourOwnerPlayerBuffable : public EquipmentBehaviourBuffList<EquipmentBehaviourOwnerPlayerBuffableData> {
public:
    EquipmentBehaviourOwnerPlayerBuffable();
    ~EquipmentBehaviourOwnerPlayerBuffable() override;

    // "buffs", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
