#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// No action used yet, this turn or of the AI budget.
class GameEffectINodeControllableActionReset : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableActionReset(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
