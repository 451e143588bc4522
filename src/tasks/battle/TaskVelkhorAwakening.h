#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/ITaskTriggerableAuthored.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class PlayableDirector;
class Transform;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class VexilLordVelkhor;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The overlord wakes: its cutscene plays with the interface hidden; it rises unseen below the
// first point of its walk, phases in, walks the path to its last point (where its grid place is
// at once), and joins the turn order; then the interface comes back. A room without the cutscene,
// the walk or the overlord is a content error naming the room and the field: the overlord then
// joins at its spawn point without the show (and without an overlord nothing joins).
//
// Fields: "velkhor" ({"refData": the overlord's definition GUID}) and "walkPath" (paths of
// objects below the owner, in walking order).
class TaskVelkhorAwakening : public Blackbox::Tasks::Task, public virtual ITaskTriggerableAuthored {
public:
    static constexpr float CUTSCENE_DELAY = 5.0f;
    static constexpr float RISE_DELAY = 9.0f;
    static constexpr float HIDDEN_HEIGHT = -100.0f;
    static constexpr float CAMERA_TOLERANCE = 1.0f;

    std::shared_ptr<Entities::VexilLordVelkhor> velkhor;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> walkPath;
    std::vector<glm::vec3> path;

    TaskVelkhorAwakening();
    ~TaskVelkhorAwakening() override;

    // The world positions of the walk's points, in order.
    std::vector<glm::vec3> GetPath() const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner) const override;
    void ResolvePaths(const Brasswick::Engine::GameObject& owner) override;

private:
    Brasswick::Engine::Routine StartTimeline(Brasswick::Engine::PlayableDirector* cutscene);
    Brasswick::Engine::Routine EndTimeline(Brasswick::Engine::PlayableDirector* cutscene);

    std::vector<std::string> walkPaths;
};

} // namespace Cindral::Dungeon::Battle::Tasks
