#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Sets the currency counter (UIResourceNoctrine) to the amount the mission starts from; done at
// once.
class StepUIResourceDataInitialize : public StepUIElement {
public:
    explicit StepUIResourceDataInitialize(int value);

    int GetValue() const { return value; }

protected:
    void Start() override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
