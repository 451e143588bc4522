/*
 * Copies four sprite names from a config onto the button's images, skipping an absent image and
 * gathering the absent names into one warning, with three of the image paths read in LoadFields
 * and the icon inherited.
 */
#include "ui/buttons/UIFullButton.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/buttons/UIFullButtonConfig.h"

#include <string>

namespace Cindral::Dungeon::UI {

namespace {

void Show(Brasswick::Engine::Image& image, const std::string& sprite)
{
    // An empty name clears the image rather than being looked up as a sprite.
    if (sprite.empty()) {
        image.SetSprite(nullptr);
    } else {
        image.SetSpriteByName(sprite);
    }
}

} // namespace

void UIFullButton::Setup(const UIFullButtonConfig& config)
{
    std::string missing;
    const auto apply = [&](Brasswick::UI::UiButtonReference<Brasswick::Engine::Image>& image, const char* name,
                           const std::string& sprite) {
        if (Brasswick::Engine::Image* found = image.AtPathIfAny(*this)) {
            Show(*found, sprite);
        } else {
            // With the border and halo absent, this builds "border, halo".
            missing += missing.empty() ? name : std::string(", ") + name;
        }
    };
    apply(icon, "icon", config.icon);
    apply(background, "background", config.background);
    apply(border, "border", config.border);
    apply(halo, "halo", config.halo);
    // The sprites are applied on every call; only the warning is limited to one per button.
    if (missing.empty() || warned) return;
    warned = true;
    Brasswick::Engine::Log::Warning("[UIFullButton] '" + GetGameObject()->Name() + "' has no " + missing + " image; those parts stay as they are");
}

void UIFullButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIIconButton::LoadFields(fields);
    background.path = fields.GetString("background", background.path);
    border.path = fields.GetString("border", border.path);
    halo.path = fields.GetString("halo", halo.path);
}

} // namespace Cindral::Dungeon::UI
