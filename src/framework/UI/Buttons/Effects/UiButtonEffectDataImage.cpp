/*
 * Reads one state's sprite name and colour, with the current values, at first no sprite and white,
 * as fallbacks.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectDataImage.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/UIFields.h"

namespace Brasswick::UI {

void UiButtonEffectDataImage::LoadFields(const Engine::FieldReader& fields)
{
    sprite = fields.GetString("sprite", sprite);
    color = Engine::UIFields::ReadColor(fields, "color", color);
}

} // namespace Brasswick::UI
