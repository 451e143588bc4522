#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Shapes {
class IShape;
}

namespace Cindral::Dungeon::Timelines {

// Shows the world HUD's area shape under an id: made from the template and the shape data the
// first time the id is shown; for a known id rebuilt from the data only with `refresh`, else
// only moved and shown. Placed at `position`, turned to `lookAt` unless it is at it, moved under
// a parent when one is set; done at once.
class StepHUDShapeShow : public StepHUDWorldMark {
public:
    StepHUDShapeShow(std::string id, std::string prefab, std::shared_ptr<const Shapes::IShape> shapeData,
                     const glm::vec3& position, const glm::vec3& lookAt, bool refresh);

    StepHUDShapeShow& SetParent(Brasswick::Engine::GameObject* value);

    const std::string& GetId() const { return id; }
    const std::string& GetPrefab() const { return prefab; }
    const Shapes::IShape* GetShapeData() const { return shapeData.get(); }
    const glm::vec3& GetPosition() const { return position; }
    const glm::vec3& GetLookAt() const { return lookAt; }
    bool GetRefresh() const { return refresh; }

protected:
    bool Play(Entities::NodeHUD& world) override;

    std::string id;
    std::shared_ptr<const Shapes::IShape> shapeData;

private:
    std::string prefab;
    glm::vec3 position;
    glm::vec3 lookAt;
    bool refresh;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> parent;
    bool hasParent = false;
};

} // namespace Cindral::Dungeon::Timelines
