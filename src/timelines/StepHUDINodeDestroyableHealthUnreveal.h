#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts the unit's life bar into its state with hidden numbers. Done at once.
class StepHUDINodeDestroyableHealthUnreveal : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* node;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
