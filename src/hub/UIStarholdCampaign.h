#pragma once

#include "ui/UIPanel.h"

namespace Cindral::Hub {

// The campaign view of the mission screen: the six sectors, the awakening gauge with a marker
// per past run, and two story messages.
class UIStarholdCampaign : public Dungeon::UI::UIPanel {
public:
    // Rebuilds the sectors and the markers.
    void Populate(bool instant);
};

} // namespace Cindral::Hub
