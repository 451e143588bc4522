/*
 * Reads the post-processing layer's overrides: the shared `remove` flag, then the antialiasing
 * mode.
 */
#include "framework/switchers/SwitcherPostProcessLayerProperty.h"

namespace Brasswick::Switchers {

void SwitcherPostProcessLayerProperty::LoadFields(const Engine::FieldReader& fields)
{
    SwitcherProperty::LoadFields(fields);
    const int mode = fields.GetInt("antialiasing", static_cast<int>(antialiasing));
    // Checked before the cast, so a 4 or -1 does not become a mode.
    if (mode < 0 || mode > 3) fields.Fail("antialiasing", "must be 0 (none) to 3 (temporal)");
    antialiasing = static_cast<Engine::PostProcessLayer::Antialiasing>(mode);
}

} // namespace Brasswick::Switchers
