#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {

class Camera;

// The post-processing layer of the camera on its object: its image anti-aliasing. Before the
// camera renders, the mode is handed to it (Camera::antialiasingMode, recorded in the view).
// Content field: antialiasing (0 none, 1 fast approximate, 2 subpixel morphological, 3 temporal).
class PostProcessLayer : public Component {
public:
    enum class Antialiasing { None = 0, FastApproximate = 1, SubpixelMorphological = 2, Temporal = 3 };

    Antialiasing antialiasingMode = Antialiasing::None;

    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectRef<Camera> camera;
    int listener = 0;
};

} // namespace Brasswick::Engine
