#pragma once

#include "hub/StarholdSector.h"

namespace Cindral::Hub {

// The ship's shop sector, paired with the shop screen (`UIStarholdWindowShop`).
class StarholdSectorShop : public StarholdSector {
public:
    IStarholdWindow* GetWindow() override;
};

} // namespace Cindral::Hub
