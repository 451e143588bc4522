#include "hub/StarholdSectorCustomization.h"

#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowCustomization.h"

namespace Cindral::Hub {

IStarholdWindow* StarholdSectorCustomization::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowCustomization>();
}

} // namespace Cindral::Hub
