#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class RenderTexture;
}

namespace Cindral::Hub {

class EntityData;

// Renders one unit's model with its own camera into its own render texture, for the unit
// previews of hub screens. Each previewer takes the lowest free place along x, 200 apart at a
// height of 2000, far from the ship.
// Scene field: "previewCamera" (path of a Camera below the previewer; the first camera below it
// when not given).
class StarholdEntityPreviewer : public Brasswick::Engine::Component {
public:
    static constexpr float kSpacing = 200.0f;
    static constexpr float kHeight = 2000.0f;
    static constexpr int kDefaultTextureSize = 512;

    // The number of live previewers.
    static inline int previewObjectNumber = 0;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> previewCamera;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> model;
    std::shared_ptr<EntityData> currentEntityData;
    glm::vec3 baseCameraPosition{0.0f};

    // Shows the unit (nothing when it is the one shown already).
    void SetEntity(std::shared_ptr<EntityData> data);
    std::shared_ptr<Brasswick::Engine::RenderTexture> GetRenderTexture() const;
    int Place() const { return place; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int TakeFreePlace();

    int place = -1;
    std::string cameraPath;
    static inline std::vector<bool> usedPlaces;
};

} // namespace Cindral::Hub
