#include "hub/StarholdSectorTeam.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowTeam.h"

namespace Cindral::Hub {

IStarholdWindow* StarholdSectorTeam::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowTeam>();
}

} // namespace Cindral::Hub
