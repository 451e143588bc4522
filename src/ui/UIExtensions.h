#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Button;
class Image;
class Label;
class Transform;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Data {
class SkillBehaviourIcons;
}

namespace Cindral::Dungeon::UI {

class UIExtensions {
public:
    // Moves the transform directly under the nearest canvas above it, keeping its world
    // position; nothing without one.
    static void DetachToCanvas(Brasswick::Engine::Transform& transform);
    // Replaces the button's run-time listeners with `action` (none: no listener); nothing
    // without a button.
    static void Bind(Brasswick::Engine::Button* button, std::function<void()> action);
    // The skill's icon on the image (its own, else its equipment's); no sprite without icons.
    static void ShowSkillIcon(Brasswick::Engine::Image& image, const Data::SkillBehaviourIcons* icons);
    // Shows `text` (plain, never markup) in type of `fontSize` inside the label's rectangle: a
    // text too tall for it takes smaller type, down to kFitMinFontSize, then is cut at a
    // character with "…". Outside texts (error causes, file names) can be any length; a
    // dialog's box must still hold them.
    static constexpr int kFitMinFontSize = 12;
    static void SetTextInside(Brasswick::Engine::Label& label, std::string_view text, int fontSize);
    // The text cut after `maxCharacters` characters (UTF-8), "…" marking the cut; as given
    // when it is short enough.
    static std::string Shortened(std::string_view text, std::size_t maxCharacters);
};

} // namespace Cindral::Dungeon::UI
