/*
 * Loads the ring's values after the common fields, each falling back to what the member holds, for
 * CreateShape to read through IShapeRing.
 */
#include "grid/ShapeRendererRing.h"

#include "platform/scene/FieldReader.h"

namespace Cindral::Shapes {

void ShapeRendererRing::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ShapeRendererBase::LoadFields(fields);
    offset = fields.GetVec3("offset", offset);
    range = fields.GetFloat("range", range);
    thickness = fields.GetFloat("thickness", thickness);
    smoothness = fields.GetInt("smoothness", smoothness);
}

} // namespace Cindral::Shapes
