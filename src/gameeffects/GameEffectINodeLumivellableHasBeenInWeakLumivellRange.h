#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets whether the object has been in the weak data-net range.
class GameEffectINodeLumivellableHasBeenInWeakLumivellRange : public GameEffectItem<Entities::INodeLumivellable*> {
public:
    GameEffectINodeLumivellableHasBeenInWeakLumivellRange(Entities::INodeLumivellable* item, bool value)
        : GameEffectItem(item), value(value)
    {
    }

    void Apply() override;

private:
    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
