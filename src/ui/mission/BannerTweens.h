#pragma once

namespace Brasswick::Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}

namespace Cindral::Dungeon::UI {

// The moves shared by the screen banners (the mission's opening banner, the objective title):
// each kills what runs on its part first, so the last call wins, and does nothing without it.
namespace BannerTweens {

// Alpha from `from` (colour kept) to `to`.
void Fade(Brasswick::Engine::Graphic* graphic, float from, float to, float seconds, float delay);
// A line's x scale from 0 to 1.
void GrowLine(Brasswick::Engine::Image* line, float seconds, float delay);
// Anchored position set to (0, 0), then its y moved to `y`.
void Rise(Brasswick::Engine::RectTransform* rect, float y, float seconds);
// Alpha set to 1, then faded to 0.
void FadeOutGroup(Brasswick::Engine::CanvasGroup* group, float seconds, float delay);

} // namespace BannerTweens

} // namespace Cindral::Dungeon::UI
