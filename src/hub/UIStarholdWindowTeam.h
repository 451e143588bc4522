#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's team screen, paired with the ship's team sector (`StarholdSectorTeam`).
class UIStarholdWindowTeam : public UIStarholdScreen {
public:
    IStarholdSector* GetSector() override;
};

} // namespace Cindral::Hub
