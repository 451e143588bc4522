#pragma once

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {
class Step;
}

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::UI {
class HUDTextInfo;
}

namespace Cindral::Dungeon::Timelines {

// How the floating text steps reach a unit's panel: the first floating text panel of the
// unit's world HUD.
class TextInfoPanel {
public:
    // The panel, or null (no node, no world HUD, no panel on it).
    static Cindral::Dungeon::UI::HUDTextInfo* Of(Entities::INode* node);
    // The one error a step logs when the unit it shows on has no panel.
    static void ReportMissing(const Blackbox::Steps::Step& step, const std::string& nodeName);
};

} // namespace Cindral::Dungeon::Timelines
