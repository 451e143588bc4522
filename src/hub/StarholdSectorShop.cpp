#include "hub/StarholdSectorShop.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowShop.h"

namespace Cindral::Hub {

IStarholdWindow* StarholdSectorShop::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowShop>();
}

} // namespace Cindral::Hub
