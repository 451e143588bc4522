#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the unit's life bar from its current values (health, its maximum, physical and
// energy armour). Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthRefresh : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* node;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
