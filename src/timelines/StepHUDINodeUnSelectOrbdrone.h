#pragma once

#include "timelines/StepHUDINodeMark.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Takes the drone-style selection marker off the unit: its own drone mark when it carries one
// (no word when it does not) and its outline on the world HUD; done at once.
class StepHUDINodeUnSelectOrbdrone : public StepHUDINodeMark {
public:
    explicit StepHUDINodeUnSelectOrbdrone(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
    void Start() override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
