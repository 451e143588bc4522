#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Camera {

// The tactical camera rig. Its moves, framings and shakes come with the camera work; the task
// engine only hands it to the camera-control task.
class CameraContainer : public Brasswick::Engine::Component {};

} // namespace Brasswick::Camera
