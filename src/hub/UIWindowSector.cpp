#include "hub/UIWindowSector.h"

#include <utility>

namespace Cindral::Hub {

void UIWindowSector::Setup(Callback validate) { onValidate = std::move(validate); }

} // namespace Cindral::Hub
