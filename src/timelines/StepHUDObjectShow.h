#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Timelines {

// Places a world HUD object of a template under an id, at a position, facing a point, at a scale;
// done at once. The template is used only the first time the id is shown.
class StepHUDObjectShow : public StepHUDWorldMark {
public:
    StepHUDObjectShow(std::string id, std::string prefab, const glm::vec3& position, const glm::vec3& lookAt,
                      const glm::vec3& scale);

    const std::string& GetId() const { return id; }
    const std::string& GetPrefab() const { return prefab; }
    const glm::vec3& GetPosition() const { return position; }
    const glm::vec3& GetLookAt() const { return lookAt; }
    const glm::vec3& GetScale() const { return scale; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
    std::string prefab;
    glm::vec3 position;
    glm::vec3 lookAt;
    glm::vec3 scale;
};

} // namespace Cindral::Dungeon::Timelines
