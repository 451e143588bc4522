#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class MeshFilter;
}

namespace Brasswick::Rendering {

class FadeMeshObject;

// Fades every mesh under its object together. Its container initialises it.
class FadeObject : public Engine::Component {
public:
    FadeObject();
    ~FadeObject() override;

    // Takes every mesh filter below (inactive ones included) and fades each one's own mesh
    // copy; filters without a mesh are skipped.
    void Initialize();
    // Initialize found mesh filters to fade.
    bool HasObjects() const { return hasObjects; }
    void Show(float duration);
    void Hide(float duration);

    const std::vector<std::unique_ptr<FadeMeshObject>>& FadeMeshObjects() const { return fadeMeshObjects; }

private:
    void Fade(unsigned char value, float duration);

    std::vector<Engine::ObjectRef<Engine::MeshFilter>> meshFilters;
    std::vector<std::unique_ptr<FadeMeshObject>> fadeMeshObjects;
    bool hasObjects = false;
};

} // namespace Brasswick::Rendering
