#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the weapon-spirit warning background, with its warning sound; done at once. The
// creator's critical-only flag changes nothing here and is not kept.
class StepUIVessantShow : public StepUIElement {
public:
    explicit StepUIVessantShow(bool /*onlyCritical*/) {}

protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
