#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class LineRenderer;
class Material;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// Feeds the object's world z scale to its line renderer's own materials every frame, under
// the property name the content gives. The copies are freed with it.
// Content field: shaderPropertyName.
class LineRendererSendScaleToShader : public Engine::Component {
public:
    std::string shaderPropertyName;
    std::vector<std::shared_ptr<Engine::Material>> materials;

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::LineRenderer> line;
};

} // namespace Brasswick::Rendering
