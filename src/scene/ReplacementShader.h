#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Scene {

// While enabled, the camera on its object draws with `replacementShader` in place of every
// shader, matched by the tag "RenderType"; disabled, the camera draws with its own shaders.
// Registered as "Scene.ReplacementShader", beside the framework's whole-scene one.
class ReplacementShader : public Brasswick::Engine::Component {
public:
    static constexpr const char* kTag = "RenderType";

    std::string replacementShader;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Cindral::Scene
