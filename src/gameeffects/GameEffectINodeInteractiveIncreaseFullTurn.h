#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts one more full turn since the interactive object woke.
class GameEffectINodeInteractiveIncreaseFullTurn : public GameEffectItem<Entities::INodeInteractive*> {
public:
    explicit GameEffectINodeInteractiveIncreaseFullTurn(Entities::INodeInteractive* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
