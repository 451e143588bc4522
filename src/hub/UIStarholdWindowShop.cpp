#include "hub/UIStarholdWindowShop.h"

#include "hub/StarholdSectorShop.h"
#include "hub/StarholdManager.h"

namespace Cindral::Hub {

IStarholdSector* UIStarholdWindowShop::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorShop>();
}

} // namespace Cindral::Hub
