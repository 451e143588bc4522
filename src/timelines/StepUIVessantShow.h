#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the weapon-spirit panel, with only the critical outcome when asked; done at once. Here: it
// notes the call ("StepUIVessantShow critical" or "StepUIVessantShow all").
class StepUIVessantShow : public Blackbox::Steps::Step {
public:
    explicit StepUIVessantShow(bool onlyCritical) : onlyCritical(onlyCritical) { SetInstant(); }

protected:
    void Start() override;
    void End() override {}

private:
    bool onlyCritical;
};

} // namespace Cindral::Dungeon::Timelines
