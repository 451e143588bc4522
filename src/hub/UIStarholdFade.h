#pragma once

#include <memory>

namespace Brasswick::Engine {
class CanvasGroup;
class Tween;
}

namespace Cindral::Hub {

// Fades a canvas group's alpha to `end`; the tween targets the group (kill it with
// Tweens::KillByTarget(&group)) and stops quietly when the group is destroyed.
std::shared_ptr<Brasswick::Engine::Tween> FadeCanvasGroup(Brasswick::Engine::CanvasGroup& group, float end,
                                                          float duration);

} // namespace Cindral::Hub
