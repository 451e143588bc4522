/*
 * Reads vectors and lists of points straight from the reader's JSON and words the warnings that
 * decorations share. The readers have one pattern: an absent or null field yields the fallback or
 * an empty list, and a malformed one fails the load. The two warning helpers only log, leaving the
 * caller to stay idle.
 */
#include "scene/DecorationFields.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Cindral::Scene {

namespace {

// Demands exactly N numbers, so [1, 2, 3] is refused for N = 2. A non-number part way through
// leaves the output partly written, so callers may use it only after true.
template <int N>
bool ReadNumbers(const nlohmann::json& value, float (&out)[N])
{
    if (!value.is_array() || value.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

} // namespace

glm::vec2 DecorationFields::Vec2(const Brasswick::Engine::FieldReader& fields, std::string_view name,
                                 glm::vec2 fallback)
{
    const auto found = fields.Json().find(std::string(name));
    if (found == fields.Json().end() || found->is_null()) return fallback;
    float xy[2];
    // Fail must not return here, since xy may be unset when the reading fails.
    if (!ReadNumbers<2>(*found, xy)) fields.Fail(name, "expected [x, y]");
    return {xy[0], xy[1]};
}

std::vector<glm::vec3> DecorationFields::Points(const Brasswick::Engine::FieldReader& fields, std::string_view name)
{
    std::vector<glm::vec3> points;
    const auto found = fields.Json().find(std::string(name));
    if (found == fields.Json().end() || found->is_null()) return points;
    // An empty array passes and gives an empty list, the same result as a missing field.
    if (!found->is_array()) fields.Fail(name, "expected a list of [x, y, z]");
    for (const nlohmann::json& entry : *found) {
        float xyz[3];
        // One bad entry fails the whole field; no shortened list is returned.
        if (!ReadNumbers<3>(entry, xyz)) fields.Fail(name, "expected a list of [x, y, z]");
        points.emplace_back(xyz[0], xyz[1], xyz[2]);
    }
    return points;
}

std::vector<glm::vec2> DecorationFields::Cells(const Brasswick::Engine::FieldReader& fields, std::string_view name)
{
    std::vector<glm::vec2> cells;
    const auto found = fields.Json().find(std::string(name));
    if (found == fields.Json().end() || found->is_null()) return cells;
    if (!found->is_array()) fields.Fail(name, "expected a list of [x, y]");
    for (const nlohmann::json& entry : *found) {
        float xy[2];
        if (!ReadNumbers<2>(entry, xy)) fields.Fail(name, "expected a list of [x, y]");
        cells.emplace_back(xy[0], xy[1]);
    }
    return cells;
}

// With component "Flag", owner "Banner" and part "renderer", the text reads: Flag on 'Banner': no
// renderer; it does nothing.
void DecorationFields::WarnMissing(const Brasswick::Engine::GameObject& owner, std::string_view component,
                                   std::string_view part)
{
    Brasswick::Engine::Log::Warning(std::string(component) + " on '" + owner.Name() + "': no " + std::string(part) +
                                    "; it does nothing");
}

bool DecorationFields::WarnUnlessPositive(const Brasswick::Engine::FieldReader& fields, std::string_view name,
                                          float value)
{
    // NaN compares false and is therefore reported like zero or a negative value.
    if (value > 0.0f) return true;
    Brasswick::Engine::Log::Warning(fields.Context() + ": field '" + std::string(name) + "' is " +
                                    std::to_string(value) + "; it must be above 0, so the component stays idle");
    return false;
}

} // namespace Cindral::Scene
