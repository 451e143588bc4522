#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's mission screen, paired with the ship's mission sector (`StarholdSectorMission`):
// the mission givers, the mission detail, the deployment window and the campaign view.
class UIStarholdWindowMission : public UIStarholdScreen {
public:
    IStarholdSector* GetSector() override;

    // For every giver button with a giver: rebinds its press, and enables it with its
    // new-mission badge when the giver offers pending missions, else disables it and closes
    // the badge.
    void SetupMissionButtons();
    // Closes the mission detail and the deployment window, fills the campaign view and opens it.
    void OpenCampaign();
    // Stops the speech bubble and hides it, only while the screen is active.
    void StopMessage();
};

} // namespace Cindral::Hub
