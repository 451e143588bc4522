#pragma once

#include "platform/tweens/Ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Scene {

// What the timeline-driven objects share: their paths to other scene objects (below the
// component's object, else from a scene root, as ScenePath reads them) and their eases.
class TimelineObjectFields {
public:
    // An ease by name; a name that is no ease fails the load naming the field.
    static Brasswick::Engine::Ease ReadEase(const Brasswick::Engine::FieldReader& fields, std::string_view name,
                                            Brasswick::Engine::Ease fallback);
    // The objects of a list of paths, in order; one that names nothing is reported (naming
    // the scene, the object and the field) and left out.
    static std::vector<Brasswick::Engine::GameObject*> FindAll(const Brasswick::Engine::GameObject& owner,
                                                               const std::string& field,
                                                               const std::vector<std::string>& paths);
    // The object of one path; null and nothing said for an empty path, reported when it names nothing.
    static Brasswick::Engine::GameObject* Find(const Brasswick::Engine::GameObject& owner, const std::string& field,
                                               const std::string& path);
};

} // namespace Cindral::Scene
