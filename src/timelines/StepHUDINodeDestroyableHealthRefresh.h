#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the unit's life bar from its current values (health, its maximum, physical and
// energy armour). Done at once.
class StepHUDINodeDestroyableHealthRefresh : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* node;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
