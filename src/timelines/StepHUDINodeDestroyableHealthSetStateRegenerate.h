#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its regenerating state (a knocked-out unit that will revive). Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthSetStateRegenerate : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
