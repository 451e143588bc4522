/*
 * Applies a state's colour and one shared text to a label, each behind its own flag.
 */
#include "framework/UI/Buttons/Effects/UiButtonEffectTextMeshProUi.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"

namespace Brasswick::UI {

Engine::Label* UiButtonEffectTextMeshProUi::GetText()
{
    return text.AtPath(*this, "UiButtonEffectTextMeshProUi", "label");
}

void UiButtonEffectTextMeshProUi::Begin(UiButton::STATE state)
{
    Engine::Label* label = GetText();
    if (!label) return;
    if (updateColor) label->SetColor(GetButtonUpdate(state).color);
    // Set again on every state application, so while updateText is on, text that other code gave
    // the label is replaced at the next one.
    if (updateText) label->SetRichText(newText);
}

void UiButtonEffectTextMeshProUi::LoadFields(const Engine::FieldReader& fields)
{
    // Reads the colours per state; the text itself belongs to the effect.
    UiButtonEffect::LoadFields(fields);
    text.path = fields.GetString("text", text.path);
    updateText = fields.GetBool("updateText", updateText);
    newText = fields.GetString("newText", newText);
    updateColor = fields.GetBool("updateColor", updateColor);
}

} // namespace Brasswick::UI
