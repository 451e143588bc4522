#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A new turn for an item: no uses in it.
class GameEffectIEquipmentResetNbUseInTurn : public GameEffectItem<std::shared_ptr<Data::IEquipment>> {
public:
    explicit GameEffectIEquipmentResetNbUseInTurn(std::shared_ptr<Data::IEquipment> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
