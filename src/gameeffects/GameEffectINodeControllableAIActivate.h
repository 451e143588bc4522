/*
 * Needs no data beyond the unit, which the base holds as a plain pointer, so the unit must still
 * exist when Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The unit plays under AI control.
class GameEffectINodeControllableAIActivate : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableAIActivate(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
