#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Material;
class Mesh;
}

namespace Cindral::Scene {

class BoidBehaviour;

// Draws every mite of the flocks under its object in one instanced draw a frame: one mesh,
// one material, a matrix per member from its world pose and local scale. Calculate takes in
// the members present now (the controllers call it once they have spawned).
// Fields: meshInstanced (a model name), materialInstanced (a material name); a name that is no
// model or material fails the load.
class SchoolOfMites : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Mesh> meshInstanced;
    std::shared_ptr<Brasswick::Engine::Material> materialInstanced;
    std::vector<Brasswick::Engine::ObjectRef<BoidBehaviour>> mites;
    std::vector<glm::mat4> matrices;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Calculate();

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Cindral::Scene
