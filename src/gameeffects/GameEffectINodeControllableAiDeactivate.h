#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The unit no longer plays under AI control.
class GameEffectINodeControllableAiDeactivate : public GameEffectItem<Entities::INodeControllable*> {
public:
    explicit GameEffectINodeControllableAiDeactivate(Entities::INodeControllable* item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
