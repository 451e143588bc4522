#pragma once

#include "timelines/StepHUDMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides world cursor number `index` (0 or 1) of the world HUD; done at once. A world HUD
// without that cursor: an error, done the next frame.
class StepHUDCursorHide : public StepHUDMark {
public:
    explicit StepHUDCursorHide(int index = 0) : index(index) {}

    StepHUDCursorHide& SetIndex(int value)
    {
        index = value;
        return *this;
    }
    int GetIndex() const { return index; }

protected:
    void Start() override;

private:
    int index;
};

} // namespace Cindral::Dungeon::Timelines
