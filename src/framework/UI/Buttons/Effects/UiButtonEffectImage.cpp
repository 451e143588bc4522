/*
 * Applies a state's sprite and colour to one image, each behind its own flag; both flags start
 * off, so an effect that authors neither changes nothing.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectImage.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"

namespace Brasswick::UI {

Engine::Image* UiButtonEffectImage::GetImage() { return image.AtPath(*this, "UiButtonEffectImage", "image"); }

void UiButtonEffectImage::Begin(UiButton::STATE state)
{
    Engine::Image* target = GetImage();
    if (!target) return;
    const UiButtonEffectDataImage& record = GetButtonUpdate(state);
    if (updateSprite) {
        // An empty name removes the picture left by the previous state; to keep a sprite across
        // states, each record has to name it.
        if (record.sprite.empty()) target->SetSprite(nullptr);
        else target->SetSpriteByName(record.sprite);
    }
    if (updateColor) target->SetColor(record.color);
}

void UiButtonEffectImage::Preview(UiButton::STATE state)
{
    // Applied first, so that the redraw forced below shows the new state.
    Begin(state);
    // Switching the image off and on makes an editor redraw it.
    if (Engine::Image* target = image.Peek()) {
        target->SetEnabled(false);
        target->SetEnabled(true);
    }
}

void UiButtonEffectImage::LoadFields(const Engine::FieldReader& fields)
{
    UiButtonEffect::LoadFields(fields);
    image.path = fields.GetString("image", image.path);
    updateSprite = fields.GetBool("updateSprite", updateSprite);
    updateColor = fields.GetBool("updateColor", updateColor);
}

} // namespace Brasswick::UI
