#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts uses of an item in the current turn.
class GameEffectIEquipmentUse : public GameEffectItem<std::shared_ptr<Data::IEquipment>> {
public:
    GameEffectIEquipmentUse(std::shared_ptr<Data::IEquipment> item, int nbUse);
    void Apply() override;

protected:
    int nbUse;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
