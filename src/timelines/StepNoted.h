#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Base of the steps that only note their call: done at once, each notes its text (taken when the
// step is queued) when it plays.
class StepNoted : public Blackbox::Steps::Step {
protected:
    explicit StepNoted(std::string note);

public:
    // The text noted when the step plays.
    const std::string& GetNote() const { return note; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string note;
};

} // namespace Cindral::Dungeon::Timelines
