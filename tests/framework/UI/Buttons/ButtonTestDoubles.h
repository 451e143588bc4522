#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/Effects/IUiButtonEffect.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/ISubmitHandler.h"

#include <string>
#include <vector>

namespace ButtonTests {

using Brasswick::UI::UiButton;

inline const char* StateName(UiButton::STATE state)
{
    static const char* const names[] = {"NORMAL", "HIGHLIGHTED", "PRESSED", "DISABLED", "CUSTOM1", "CUSTOM2"};
    return names[static_cast<int>(state)];
}

inline const char* EventName(UiButton::EVENT event)
{
    static const char* const names[] = {"ON_DESELECT", "ON_MOVE", "ON_POINTER_CLICK", "ON_POINTER_DOWN",
                                        "ON_POINTER_ENTER", "ON_POINTER_EXIT", "ON_POINTER_UP", "ON_SELECT",
                                        "ON_SUBMIT", "ON_INITIALIZE_POTENTIAL_DRAG", "ON_BEGIN_DRAG", "ON_DRAG",
                                        "ON_END_DRAG", "ON_DROP", "ON_SCROLL"};
    return names[static_cast<int>(event)];
}

// An effect that writes "<name> OLD>NEW while STATE" for every state application, STATE being
// the button's state at the time of the call.
class RecordingEffect : public Brasswick::Engine::Component, public Brasswick::UI::IUiButtonEffect {
public:
    std::string name;
    std::vector<std::string>* journal = nullptr;

    void PreviewState(UiButton::STATE) override {}
    void UpdateState(UiButton::STATE oldState, UiButton::STATE newState) override
    {
        const UiButton* button = GetGameObject()->GetComponent<UiButton>();
        journal->push_back(name + " " + StateName(oldState) + ">" + StateName(newState) + " while " +
                           StateName(button->GetState()));
    }
};

// A constraint the test switches; switching asks the button to refresh, as real ones do.
class SwitchConstraint : public Brasswick::UI::UiButtonConstraint {
public:
    bool valid = true;
    int asked = 0;

    void Set(bool value)
    {
        valid = value;
        RefreshButtonState();
    }
    bool IsValid() override
    {
        ++asked;
        return valid;
    }
};

// Another submit handler on the button's object.
class SubmitCounter : public Brasswick::Engine::Component, public Brasswick::Engine::ISubmitHandler {
public:
    int submits = 0;
    Brasswick::Engine::EventSystem* system = nullptr;

    void OnSubmit(Brasswick::Engine::BaseEventData& data) override
    {
        ++submits;
        system = data.eventSystem;
    }
};

} // namespace ButtonTests
