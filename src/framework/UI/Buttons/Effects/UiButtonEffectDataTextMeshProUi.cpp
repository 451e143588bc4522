/*
 * Reads one state's label colour, with the current colour, white at first, as the fallback.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectDataTextMeshProUi.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/UIFields.h"

namespace Brasswick::UI {

void UiButtonEffectDataTextMeshProUi::LoadFields(const Engine::FieldReader& fields)
{
    color = Engine::UIFields::ReadColor(fields, "color", color);
}

} // namespace Brasswick::UI
