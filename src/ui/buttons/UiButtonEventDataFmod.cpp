/*
 * Fills the record's sound name from its field, with the name it already holds as the fallback.
 */
#include "ui/buttons/UiButtonEventDataFmod.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

void UiButtonEventDataFmod::LoadFields(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::Component&)
{
    evtName = fields.GetString("evtName", evtName);
}

} // namespace Cindral::Dungeon::UI
