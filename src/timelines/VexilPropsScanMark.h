#pragma once

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}
namespace Cindral::Dungeon::UI {
class HUDNodeVexilPropsScan;
}

namespace Cindral::Dungeon::Timelines {

// The scan mark of a decoration's node HUD; null, with an error naming the step and what is
// missing, without a decoration, a node HUD or a mark.
UI::HUDNodeVexilPropsScan* ScanMark(const char* step, Entities::NodeVexilProps* prop);

} // namespace Cindral::Dungeon::Timelines
