#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Rendering {

// Makes the camera on its object draw everything with one shader.
// Content field: remplacementShader.
class ReplacementShader : public Engine::Component {
public:
    std::string remplacementShader;

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Brasswick::Rendering
