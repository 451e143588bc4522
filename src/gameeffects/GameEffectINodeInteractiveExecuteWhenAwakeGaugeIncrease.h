#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The interactive object has run its execution for a rise of the awakening gauge.
class GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease : public GameEffectItem<Entities::INodeInteractive*> {
public:
    explicit GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease(Entities::INodeInteractive* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
