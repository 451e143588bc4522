#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts one action of the unit, this turn's and the AI budget's.
class GameEffectINodeControllableActionDo : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableActionDo(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
