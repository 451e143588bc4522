#pragma once

#include "platform/scene/Component.h"
#include "ui/ScreenPass.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Hub {

// What the hub's data-net blend looks like on screen: a full-screen pass of its material over
// the ship, at the strength the blend gives (the material's own fade at blend 1, none at 0),
// so the view comes in and goes out with the data-net view's blend. It reads the blend after
// the frame's updates and draws nothing while it is 0.
// Scene field: "material" (content path of the pass's material; a missing one is a load error).
class StarholdLumivellScreen : public Brasswick::Engine::Component {
public:
    static constexpr const char* kPassName = "StarholdLumivell";

    // Content path of the pass's material, read at the first frame drawn.
    std::string material;

    // The pass's strength drawn this frame, 0 when it is not drawn.
    float Strength() const;
    bool IsDrawn() const { return pass.IsDrawn(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TakeCopy();
    void SetStrength(float value);

    // A copy of the material: the pass's strength is written into it.
    std::shared_ptr<Brasswick::Engine::Material> veil;
    std::string fadeProperty;  // empty: the colour's alpha carries the strength
    float full = 0.0f;
    Dungeon::UI::ScreenPass pass{kPassName};
};

} // namespace Cindral::Hub
