#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The collector's count of gathered points starts again.
class GameEffectINodeHackerCollectReset : public GameEffectItem<Entities::INodeHacker*> {
public:
    explicit GameEffectINodeHackerCollectReset(Entities::INodeHacker* item)
        : GameEffectItem(item)
    {
    }

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
