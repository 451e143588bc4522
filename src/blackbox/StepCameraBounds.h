#pragma once

#include "blackbox/StepCamera.h"
#include "framework/camera/IBoundable.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {

// Gives the rig the box it keeps its position inside when it starts; done at once.
class StepCameraBounds : public StepCamera {
public:
    // One fixed box.
    class Boundable : public Brasswick::Camera::IBoundable {
    public:
        explicit Boundable(Brasswick::Engine::Bounds bounds) : bounds(bounds) {}
        Brasswick::Engine::Bounds Get() const override { return bounds; }

    private:
        Brasswick::Engine::Bounds bounds;
    };

    // The box is wrapped into a Boundable of the step's own.
    StepCameraBounds(Brasswick::Camera::CameraContainer* camera, Brasswick::Engine::Bounds bounds);
    // Bounds owned by the caller, who keeps them alive while the rig uses them.
    StepCameraBounds(Brasswick::Camera::CameraContainer* camera, Brasswick::Camera::IBoundable* floorBounds);

protected:
    void Start() override;

private:
    Brasswick::Camera::IBoundable* floorBounds;
    // The wrapped box; the rig keeps only a pointer, so the box stays with its rig (see Start).
    std::shared_ptr<Boundable> owned;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
