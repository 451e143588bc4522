#pragma once

namespace Brasswick::Engine {

// Points of a camera's rendering at which its command buffers run.
enum class CameraEvent { BeforeForwardOpaque, AfterForwardOpaque, BeforeImageEffects, AfterImageEffects, AfterEverything };

} // namespace Brasswick::Engine
