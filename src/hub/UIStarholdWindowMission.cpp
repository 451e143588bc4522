#include "hub/UIStarholdWindowMission.h"

#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"

namespace Cindral::Hub {

IStarholdSector* UIStarholdWindowMission::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorMission>();
}

void UIStarholdWindowMission::SetupMissionButtons() {}

void UIStarholdWindowMission::OpenCampaign() {}

void UIStarholdWindowMission::StopMessage() {}

} // namespace Cindral::Hub
