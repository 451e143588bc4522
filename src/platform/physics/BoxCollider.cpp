/*
 * Loads a box's size after the base fields, with the current size as the fallback.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/FieldReader.h"

namespace Brasswick::Engine {

void BoxCollider::LoadFields(const FieldReader& fields)
{
    OrientedBoxCollider::LoadFields(fields);
    size = fields.GetVec3("size", size);
}

} // namespace Brasswick::Engine
