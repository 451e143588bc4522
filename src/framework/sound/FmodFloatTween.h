#pragma once

#include <functional>
#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Brasswick::Sound {

// The fades of the sound wrappers: a float field of the wrapper tweened from its value at the
// tween's start to `end` with the default easing, applied to the audio on every update. The
// field's owner must kill the tween before it goes.
class FmodFloatTween {
public:
    static std::shared_ptr<Engine::Tween> To(float& field, std::function<void()> apply, float end, float duration);
};

} // namespace Brasswick::Sound
