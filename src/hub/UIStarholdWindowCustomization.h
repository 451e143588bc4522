#pragma once

#include "hub/UIStarholdScreen.h"

namespace Cindral::Hub {

// The hub's customization screen, paired with the ship's customization sector (`StarholdSectorCustomization`).
class UIStarholdWindowCustomization : public UIStarholdScreen {
public:
    // The commander shown, by its index in the hub team list; the team deck sets it on a click.
    int forgewrightIndex = 0;

    IStarholdSector* GetSector() override;
};

} // namespace Cindral::Hub
