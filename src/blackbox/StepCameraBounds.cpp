#include "blackbox/StepCameraBounds.h"

#include "framework/camera/CameraContainer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {

namespace {

// The rig does not own its bounds and the step is dropped once it has played, so a box the
// step wrapped is kept here, one per rig, until the rig goes or takes another box from a step.
std::vector<std::pair<Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer>,
                      std::shared_ptr<StepCameraBounds::Boundable>>>& KeptBoxes()
{
    static std::vector<std::pair<Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer>,
                                 std::shared_ptr<StepCameraBounds::Boundable>>>
        kept;
    return kept;
}

void Keep(Brasswick::Camera::CameraContainer* rig, std::shared_ptr<StepCameraBounds::Boundable> box)
{
    auto& kept = KeptBoxes();
    std::erase_if(kept, [rig](const auto& entry) { return !entry.first || entry.first == rig; });
    if (box) kept.emplace_back(rig, std::move(box));
}

} // namespace

StepCameraBounds::StepCameraBounds(Brasswick::Camera::CameraContainer* camera, Brasswick::Engine::Bounds bounds)
    : StepCamera(camera), owned(std::make_shared<Boundable>(bounds))
{
    floorBounds = owned.get();
}

StepCameraBounds::StepCameraBounds(Brasswick::Camera::CameraContainer* camera,
                                   Brasswick::Camera::IBoundable* floorBounds)
    : StepCamera(camera), floorBounds(floorBounds)
{
}

void StepCameraBounds::Start()
{
    auto* rig = LiveCamera();
    if (!rig) return;
    rig->SetBounds(floorBounds);
    Keep(rig, owned);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
