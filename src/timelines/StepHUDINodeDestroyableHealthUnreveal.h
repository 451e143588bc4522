#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts the unit's life bar into its state with hidden numbers. Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthUnreveal : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* node;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
