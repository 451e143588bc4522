/*
 * Loads the rectangle's values after the common fields; loading alone builds no shape, as that is
 * left to CreateShape with this renderer as data.
 */
#include "grid/ShapeRendererRectangle.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Shapes {

void ShapeRendererRectangle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ShapeRendererBase::LoadFields(fields);
    offset = fields.GetVec3("offset", offset);
    range = fields.GetFloat("range", range);
    width = fields.GetFloat("width", width);
    rotationOffset = fields.GetFloat("rotationOffset", rotationOffset);
}

} // namespace Cindral::Shapes
