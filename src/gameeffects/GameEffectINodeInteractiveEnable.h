/*
 * Declares the counterpart of the disabling effect; it owns nothing, so the interactive object
 * must still exist when Apply runs.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The interactive object may act again.
class GameEffectINodeInteractiveEnable : public GameEffectItem<Entities::INodeInteractive*> {
public:
    explicit GameEffectINodeInteractiveEnable(Entities::INodeInteractive* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
