#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
}

namespace Cindral::Scene {

// The field kinds the scene decorations read that the scene's field reader does not; a wrong
// value fails the load through the reader (file, object, component and field).
class DecorationFields {
public:
    // [x, y].
    static glm::vec2 Vec2(const Brasswick::Engine::FieldReader& fields, std::string_view name, glm::vec2 fallback);
    // [[x, y, z], ...]; a missing field is an empty list.
    static std::vector<glm::vec3> Points(const Brasswick::Engine::FieldReader& fields, std::string_view name);
    // [[x, y], ...]; a missing field is an empty list.
    static std::vector<glm::vec2> Cells(const Brasswick::Engine::FieldReader& fields, std::string_view name);
    // A field that must be above zero for the component to run: false, with a load warning
    // naming the file and field, when it is not.
    // The one warning a decoration gives when a part it needs is not there: it names the
    // object and the part, and the decoration then skips what needs that part.
    static void WarnMissing(const Brasswick::Engine::GameObject& owner, std::string_view component,
                            std::string_view part);
    static bool WarnUnlessPositive(const Brasswick::Engine::FieldReader& fields, std::string_view name, float value);
};

} // namespace Cindral::Scene
