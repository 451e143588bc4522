/*
 * Shared helpers for interface objects: moving one to its canvas, fitting or cutting text, binding
 * a button and showing a skill's icon. Both text helpers cut only at offsets from CharacterStarts,
 * so a multi-byte UTF-8 character is never split.
 */
#include "ui/UIExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "data/SkillBehaviourIcons.h"

#include <optional>
#include <vector>
#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIExtensions::DetachToCanvas(Transform& transform)
{
    GameObject* object = transform.GetGameObject();
    Canvas* canvas = object ? object->GetComponentInParent<Canvas>(true) : nullptr;
    // A canvas on the object itself: it already is its own root.
    if (!canvas || canvas->GetGameObject() == object) return;
    object->SetParent(canvas->GetGameObject(), true);
}

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Byte offsets where each UTF-8 character of `text` starts, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are skipped: "aé" is three bytes
        // long and gives 0 and 1, then the end, 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

bool Fits(const Label& label, float height)
{
    // Half a unit of tolerance keeps rounding from rejecting a text: 20.4 still fits a height of
    // 20.
    return label.PreferredSize(1) <= height + 0.5f;
}

} // namespace

std::string UIExtensions::Shortened(std::string_view text, std::size_t maxCharacters)
{
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // The last entry is the end, so the character count is one less than the size. For "aéb" and a
    // limit of 2 the offsets are 0, 1, 3, 4; three characters are too many, and the cut at byte 3
    // gives "aé…".
    if (starts.size() - 1 <= maxCharacters) return std::string(text);
    return std::string(text.substr(0, starts[maxCharacters])) + std::string(kEllipsis);
}

void UIExtensions::SetTextInside(Label& label, std::string_view text, int fontSize)
{
    label.SetFontSize(fontSize);
    label.SetText(text);
    const auto* rect = label.GetGameObject() ? label.GetGameObject()->GetComponent<RectTransform>() : nullptr;
    // Without a rectangle or wrapping, the text stays whole at the requested size.
    if (!rect || !label.Wrapping()) return;
    const float height = rect->RectSize().y;
    while (!Fits(label, height) && label.FontSize() > kFitMinFontSize) label.SetFontSize(label.FontSize() - 1);
    if (Fits(label, height)) return;
    // The longest start of the text that fits with the mark of the cut.
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // Binary search over the number of characters kept; the label itself is the measure, so each
    // try sets its text.
    std::size_t low = 0;
    std::size_t high = starts.size() - 1;
    while (low < high) {
        // Rounded up so that the range always shrinks: with low 0 and high 1, rounding down would
        // try 0 again and never end.
        const std::size_t middle = (low + high + 1) / 2;
        label.SetText(std::string(text.substr(0, starts[middle])) + std::string(kEllipsis));
        if (Fits(label, height)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The last try may have been one that didn't fit, so the best length is set again. If no
    // character fits, only the mark is shown.
    label.SetText(std::string(text.substr(0, starts[low])) + std::string(kEllipsis));
}

void UIExtensions::Bind(Button* button, std::function<void()> action)
{
    if (!button) return;
    // Cleared first so that binding the same button again doesn't run earlier actions as well.
    button->OnClick().RemoveAllListeners();
    if (action) button->OnClick().AddListener(std::move(action));
}

void UIExtensions::ShowSkillIcon(Brasswick::Engine::Image& image, const Data::SkillBehaviourIcons* icons)
{
    const std::optional<std::string> sprite = icons ? icons->GetIcon() : std::nullopt;
    if (sprite) {
        image.SetSpriteByName(*sprite);
    } else {
        // Clears the sprite, so an image used again doesn't keep the previous skill's icon.
        image.SetSprite(nullptr);
    }
}

} // namespace Cindral::Dungeon::UI
