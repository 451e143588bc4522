#include "ui/buttons/UiButtonEventDataHUDTextInfo.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

void UiButtonEventDataHUDTextInfo::LoadFields(const Engine::FieldReader& fields, const Engine::Component&)
{
    showLine1 = fields.GetBool("showLine1", showLine1);
    forceHide = fields.GetBool("forceHide", forceHide);
}

} // namespace Brasswick::UI
