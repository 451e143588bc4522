/*
 * Reads the plane's optional size on top of the shared centre field; without one the current size
 * stays.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Brasswick::Engine {

void PlaneCollider::LoadFields(const FieldReader& fields)
{
    OrientedBoxCollider::LoadFields(fields);
    if (!fields.Has("size")) return;
    const nlohmann::json& value = fields.Json().at("size");
    // Array and length are checked before indexing, and types before conversion. A number too
    // large for a float, such as 1e300, fails the finite test.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()
        || !std::isfinite(value[0].get<float>()) || !std::isfinite(value[1].get<float>())) {
        fields.Fail("size", "expected [x, z] numbers");
    }
    SetSize({value[0].get<float>(), value[1].get<float>()});
}

} // namespace Brasswick::Engine
