#pragma once

#include "grid/GridBorderLine3.h"
#include "timelines/StepHUDINodeMark.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Timelines {

// Shows the drone-style selection marker on the unit, the mark of a node the drone may be sent
// to: the unit's own drone mark when it carries one (most do not; no word when it does not),
// and an outline around the node's cells, drawn by the world HUD's outlines; done at once. The
// cells are taken when the step is queued.
class StepHUDINodeSelectOrbdrone : public StepHUDINodeMark {
public:
    explicit StepHUDINodeSelectOrbdrone(Entities::INode* node);

    // The outline id of the node's marker, shared with the step that takes it off.
    static std::string MarkId(const Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
    void Start() override;

private:
    std::string id;
    std::vector<Grids::GridBorderLine3> outline;
};

} // namespace Cindral::Dungeon::Timelines
