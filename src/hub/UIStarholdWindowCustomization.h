#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's customization screen, paired with the ship's customization sector (`StarholdSectorCustomization`).
class UIStarholdWindowCustomization : public UIStarholdScreen {
public:
    IStarholdSector* GetSector() override;
};

} // namespace Cindral::Hub
