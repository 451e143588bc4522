#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's life bar. Done at once (without the bar: an error, done the next frame).
class StepHUDINodeDestroyableHealthHide : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit);

    Entities::INodeDestroyable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* unit;
    UnitLifeBar bar;
};

} // namespace Cindral::Dungeon::Timelines
