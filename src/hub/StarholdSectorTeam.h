#pragma once

#include "hub/StarholdSector.h"

namespace Cindral::Hub {

// The ship's team sector, paired with the team screen (`UIStarholdWindowTeam`).
class StarholdSectorTeam : public StarholdSector {
public:
    IStarholdWindow* GetWindow() override;
};

} // namespace Cindral::Hub
