/*
 * Runs the registration of every class family, for content and for saves; a new family needs a
 * call in both methods.
 */
#include "data/DataTypes.h"

namespace Cindral::Dungeon::Data {

bool DataTypes::RegisterContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = RegisterAttributeContent(content);
    // The call stands left of && so that it runs even after an earlier family failed; one failure
    // still makes the result false.
    ok = RegisterBuffContent(content) && ok;
    ok = RegisterEquipmentContent(content) && ok;
    ok = RegisterSkillContent(content) && ok;
    ok = RegisterTargetingContent(content) && ok;
    return ok;
}

void DataTypes::RegisterSaved(Brasswick::Engine::TypeRegistry& types)
{
    RegisterAttributeSaved(types);
    RegisterBuffSaved(types);
    RegisterEquipmentSaved(types);
    RegisterSkillSaved(types);
    RegisterTargetingSaved(types);
}

} // namespace Cindral::Dungeon::Data
