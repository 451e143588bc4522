/*
 * Reads the two flags of a floating-text record, each with its current value as the fallback, so
 * both start from false.
 */
#include "ui/buttons/UiButtonEventDataHUDTextInfo.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

void UiButtonEventDataHUDTextInfo::LoadFields(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::Component&)
{
    showLine1 = fields.GetBool("showLine1", showLine1);
    forceHide = fields.GetBool("forceHide", forceHide);
}

} // namespace Cindral::Dungeon::UI
