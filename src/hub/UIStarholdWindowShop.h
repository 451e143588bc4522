#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's shop screen, paired with the ship's shop sector (`StarholdSectorShop`).
class UIStarholdWindowShop : public UIStarholdScreen {
public:
    IStarholdSector* GetSector() override;
};

} // namespace Cindral::Hub
