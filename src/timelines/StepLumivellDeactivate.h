#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// The normal look back over 0.4 s from wherever the fades had reached, the data-net particles
// switched off. Done at once; the fades run on by themselves.
class StepLumivellDeactivate : public Blackbox::Steps::Step {
public:
    StepLumivellDeactivate();

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
