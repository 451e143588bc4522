#pragma once

#include "grid/GridBorderLine3.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Shows the drone-style selection marker on the unit, the mark of a node the drone may be sent
// to: an outline around the node's cells, drawn by the world HUD's outlines; done at once. The
// cells are taken when the step is queued. It also notes the unit
// ("StepHUDINodeSelectOrbdrone Aldren").
class StepHUDINodeSelectOrbdrone : public StepUnitNoted {
public:
    explicit StepHUDINodeSelectOrbdrone(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }
    // The outline id of the node's marker, shared with the step that takes it off.
    static std::string MarkId(const Entities::INode* node);

protected:
    void Start() override;

private:
    Entities::INode* node;
    // Whether the unit is still there when the step plays.
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    std::string id;
    std::vector<Grids::GridBorderLine3> outline;
};

} // namespace Cindral::Dungeon::Timelines
