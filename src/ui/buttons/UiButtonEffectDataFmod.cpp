/*
 * Loads the name of the sound event, with the present one as the fallback.
 */
#include "ui/buttons/UiButtonEffectDataFmod.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

void UiButtonEffectDataFmod::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    eventName = fields.GetString("eventName", eventName);
}

} // namespace Cindral::Dungeon::UI
