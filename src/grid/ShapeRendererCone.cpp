/*
 * Loads the cone's values on top of the common fields, with each current value as the fallback,
 * ready for CreateShape to read.
 */
#include "grid/ShapeRendererCone.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Shapes {

void ShapeRendererCone::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ShapeRendererBase::LoadFields(fields);
    offset = fields.GetVec3("offset", offset);
    range = fields.GetFloat("range", range);
    angle = fields.GetFloat("angle", angle);
    rotationOffset = fields.GetFloat("rotationOffset", rotationOffset);
}

} // namespace Cindral::Shapes
