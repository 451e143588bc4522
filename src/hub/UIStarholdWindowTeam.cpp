#include "hub/UIStarholdWindowTeam.h"

#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdManager.h"

namespace Cindral::Hub {

IStarholdSector* UIStarholdWindowTeam::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorTeam>();
}

} // namespace Cindral::Hub
