#pragma once

#include "hub/StarholdSector.h"

namespace Cindral::Hub {

// The ship's mission sector, paired with the mission screen (`UIStarholdWindowMission`).
class StarholdSectorMission : public StarholdSector {
public:
    IStarholdWindow* GetWindow() override;
};

} // namespace Cindral::Hub
