/*
 * Reads the stored fields, passing each member's present value as the fallback for a field that is
 * absent.
 */
#include "tools/OdinInspectorGuidError.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Tools {

void OdinInspectorGuidError::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    testInt = fields.GetInt("testInt", testInt);
    guid = fields.GetString("guid", guid);
    guid2 = fields.GetString("guid2", guid2);
}

} // namespace Cindral::Tools
