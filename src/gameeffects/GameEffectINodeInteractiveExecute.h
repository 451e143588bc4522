#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts one more execution of the interactive object.
class GameEffectINodeInteractiveExecute : public GameEffectItem<Entities::INodeInteractive*> {
public:
    explicit GameEffectINodeInteractiveExecute(Entities::INodeInteractive* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
