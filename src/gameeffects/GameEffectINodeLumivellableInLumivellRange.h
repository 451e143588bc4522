#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the object in the main or the weak data-net range, leaving the other flag as it
// was; out of range clears the main flag, then the weak one.
class GameEffectINodeLumivellableInLumivellRange : public GameEffectItem<Entities::INodeLumivellable*> {
public:
    GameEffectINodeLumivellableInLumivellRange(Entities::INodeLumivellable* item, bool inLumivellRange, bool mainRange)
        : GameEffectItem(item), inLumivellRange(inLumivellRange), mainRange(mainRange)
    {
    }

    void Apply() override;

private:
    bool inLumivellRange;
    bool mainRange;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
