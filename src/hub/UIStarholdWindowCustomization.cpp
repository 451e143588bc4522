#include "hub/UIStarholdWindowCustomization.h"

#include "hub/StarholdSectorCustomization.h"
#include "hub/StarholdManager.h"

namespace Cindral::Hub {

IStarholdSector* UIStarholdWindowCustomization::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorCustomization>();
}

} // namespace Cindral::Hub
