#include "hub/UIWindowCanticleUnlock.h"

#include <utility>

namespace Cindral::Hub {

void UIWindowCanticleUnlock::Setup(Callback validate) { onValidate = std::move(validate); }

void UIWindowCanticleUnlock::BtnValidate()
{
    if (onValidate) onValidate();
}

void UIWindowCanticleUnlock::Populate(const Canticle* value) { canticle = value; }

} // namespace Cindral::Hub
