#include "hub/StarholdSectorMission.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowMission.h"

namespace Cindral::Hub {

IStarholdWindow* StarholdSectorMission::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowMission>();
}

} // namespace Cindral::Hub
