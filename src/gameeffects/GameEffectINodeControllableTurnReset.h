#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A new turn for the unit: not ended, no action used.
class GameEffectINodeControllableTurnReset : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableTurnReset(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
