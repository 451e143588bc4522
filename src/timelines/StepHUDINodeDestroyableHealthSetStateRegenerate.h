#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Puts a unit's life bar in its regenerating state (a knocked-out unit that will revive). Done at once.
class StepHUDINodeDestroyableHealthSetStateRegenerate : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
