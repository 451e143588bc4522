#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the rare-resource count the display starts from; done at once. Here: it notes the number.
class StepUIResourceDataInitialize : public Blackbox::Steps::Step {
public:
    explicit StepUIResourceDataInitialize(int value);

protected:
    void Start() override;
    void End() override {}

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
