#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Takes the mark off the unit in the party row; done in the frame it starts.
class StepUICharactersUnSelect : public StepUIElement {
public:
    explicit StepUICharactersUnSelect(Entities::INodePlayable* unit) : unit(unit) {}

    Entities::INodePlayable* GetUnit() const { return unit; }

protected:
    void Start() override;

private:
    Entities::INodePlayable* unit = nullptr;
};

} // namespace Cindral::Dungeon::Timelines
