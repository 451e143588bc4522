#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its normal state. Done at once.
class StepHUDINodeDestroyableHealthSetStateNormal : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
