#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's team screen, paired with the ship's team sector (`StarholdSectorTeam`). While it is
// the current screen the team context is in the main slot, so the commanders' stands answer
// clicks.
class UIStarholdWindowTeam : public UIStarholdScreen {
public:
    IStarholdSector* GetSector() override;
    void Select() override;
    void Leave() override;
};

} // namespace Cindral::Hub
