#pragma once

#include "hub/StarholdSector.h"

namespace Cindral::Hub {

// The ship's customization sector, paired with the customization screen (`UIStarholdWindowCustomization`).
class StarholdSectorCustomization : public StarholdSector {
public:
    IStarholdWindow* GetWindow() override;
};

} // namespace Cindral::Hub
