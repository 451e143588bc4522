#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Shows a cognition bar over any unit with the given value, not the unit's own points (a
// preview); done at once.
class StepHUDTacticalPointBarShowCustom : public StepHUDINodeMark {
public:
    StepHUDTacticalPointBarShowCustom(Entities::INode* node, int value);

    int GetValue() const { return value; }

protected:
    bool Play(Entities::NodeHUD& hud) override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
