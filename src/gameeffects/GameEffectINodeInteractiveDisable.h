/*
 * Declares the effect that disables an interactive object; it takes a raw pointer, so the object
 * must still exist when Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The interactive object is switched off.
class GameEffectINodeInteractiveDisable : public GameEffectItem<Entities::INodeInteractive*> {
public:
    explicit GameEffectINodeInteractiveDisable(Entities::INodeInteractive* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
