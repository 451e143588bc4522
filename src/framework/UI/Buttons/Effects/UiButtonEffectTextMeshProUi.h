#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffect.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectDataTextMeshProUi.h"
#include "framework/UI/Buttons/UiButtonReference.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Brasswick::UI {

// Recolours a label per button state and can give it one fixed text.
class UiButtonEffectTextMeshProUi : public UiButtonEffect<UiButtonEffectDataTextMeshProUi> {
public:
    // Authored as an object path ("text"); warns once and does nothing when missing.
    UiButtonReference<Engine::Label> text;
    bool updateText = false;
    // One text for every state; authored, so it may carry markup.
    std::string newText;
    bool updateColor = false;

    // The label, resolved on first use.
    Engine::Label* GetText();

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Preview(UiButton::STATE state) override { Begin(state); }
    void Begin(UiButton::STATE state) override;
    void End(UiButton::STATE) override {}
};

} // namespace Brasswick::UI
