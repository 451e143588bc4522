#pragma once

#include "blackbox/Step.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's life bar. Done at once.
class StepHUDINodeDestroyableHealthHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
