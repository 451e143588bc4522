#include "hub/UIStarholdCampaign.h"

namespace Cindral::Hub {

void UIStarholdCampaign::Populate(bool /*instant*/) {}

} // namespace Cindral::Hub
