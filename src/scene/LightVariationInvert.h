#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Light;
class MeshRenderer;
}

namespace Cindral::Scene {

// A light breathing in the opposite phase of LightVariation, from its starting intensity down
// to 0, with an emissive float of a mesh's material following it. The emissive base is one
// value for all of them: the last one started with a mesh sets it from its material.
// Fields: emissiveIntensityName (a material float), mr (child path of a MeshRenderer; empty
// for none).
class LightVariationInvert : public Brasswick::Engine::Component {
public:
    std::string emissiveIntensityName;
    std::string mrPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> mr;
    float lightBaseIntensity = 0.0f;

    static inline float emissiveIntensity = 0.0f;
    // Tests start from a clean shared value.
    static void ResetShared() { emissiveIntensity = 0.0f; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Brasswick::Engine::Light* light = nullptr;
};

} // namespace Cindral::Scene
