/*
 * Loads the disc's values after the common fields; they reach a shape when CreateShape is given
 * this renderer as its data.
 */
#include "grid/ShapeRendererCircle.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Shapes {

void ShapeRendererCircle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ShapeRendererBase::LoadFields(fields);
    offset = fields.GetVec3("offset", offset);
    range = fields.GetFloat("range", range);
    smoothness = fields.GetInt("smoothness", smoothness);
}

} // namespace Cindral::Shapes
