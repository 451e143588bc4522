#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodeAttributable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the statistics panel for the unit; done in the frame it starts.
class StepUICharacsShow : public StepUIElement {
public:
    explicit StepUICharacsShow(Entities::INodeAttributable* unit) : unit(unit) {}

    Entities::INodeAttributable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodeAttributable* unit = nullptr;
};

} // namespace Cindral::Dungeon::Timelines
