#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Scene {

// One "_random" value uniform in [0, 1], drawn when it starts, set on two shared materials:
// every object drawn with them changes together.
// Fields: mat1, mat2 (material names; a name that is no material fails the load).
class RandomMaterialValue2 : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Material> mat1;
    std::shared_ptr<Brasswick::Engine::Material> mat2;
    float rand = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

} // namespace Cindral::Scene
