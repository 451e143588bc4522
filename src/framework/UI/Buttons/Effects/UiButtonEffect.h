#pragma once

#include "framework/UI/Buttons/Effects/IUiButtonEffect.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectData.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <type_traits>

namespace Brasswick::UI {

// Base of the components that show a button's states: one record of D per state, each made
// with D's defaults and then authored ("normal" ... "custom2" in the fields). The button
// calls UpdateState for every state it applies; a member says what Begin and End do.
template <class D>
class UiButtonEffect : public Engine::Component, public IUiButtonEffect {
    static_assert(std::is_base_of_v<UiButtonEffectData, D>, "an effect's record derives UiButtonEffectData");

public:
    D normal;
    D highlighted;
    D pressed;
    D disabled;
    D custom1;
    D custom2;

    void PreviewState(UiButton::STATE state) override { Preview(state); }
    void UpdateState(UiButton::STATE oldState, UiButton::STATE newState) override
    {
        End(oldState);
        Begin(newState);
    }

    // The record of that state, now pointing back at this effect; any value outside the
    // enumeration gives `normal`.
    D& GetButtonUpdate(UiButton::STATE state)
    {
        D* record = &normal;
        switch (state) {
        case UiButton::STATE::NORMAL: record = &normal; break;
        case UiButton::STATE::HIGHLIGHTED: record = &highlighted; break;
        case UiButton::STATE::PRESSED: record = &pressed; break;
        case UiButton::STATE::DISABLED: record = &disabled; break;
        case UiButton::STATE::CUSTOM1: record = &custom1; break;
        case UiButton::STATE::CUSTOM2: record = &custom2; break;
        }
        record->SetButtonEffect(this);
        return *record;
    }

    // Editor aid: the button's current state, NORMAL without a button.
    UiButton::STATE GetButtonPreviewState()
    {
        const UiButton* button = GetGameObject()->template GetComponent<UiButton>();
        return button ? button->GetState() : UiButton::STATE::NORMAL;
    }

    void LoadFields(const Engine::FieldReader& fields) override
    {
        D* records[] = {&normal, &highlighted, &pressed, &disabled, &custom1, &custom2};
        const char* names[] = {"normal", "highlighted", "pressed", "disabled", "custom1", "custom2"};
        for (int i = 0; i < 6; ++i) {
            if (const auto nested = fields.Nested(names[i])) records[i]->LoadFields(*nested);
        }
    }

protected:
    // Editor preview of one state.
    virtual void Preview(UiButton::STATE state) = 0;
    virtual void Begin(UiButton::STATE state) = 0;
    virtual void End(UiButton::STATE state) = 0;
};

} // namespace Brasswick::UI
