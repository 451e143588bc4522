#pragma once

#include "framework/UI/Buttons/Events/UiButtonEvent.h"
#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/util/Color.h"
#include "ui/buttons/UiButtonEventDataHUDTextInfo.h"

#include <string>

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// Drives a floating text from button events: each event with a record puts the translated
// `txtLine1` in its colour on line 1, shows that line for good when the record says so, and
// hides the whole text at once when it says so. Fields: "hudTextInfo" (path), "txtLine1"
// (term), "colorTxtLine1" (colour, white by default), and the event records.
class UiButtonEventHUDTextInfo : public Brasswick::UI::UiButtonEvent<UiButtonEventDataHUDTextInfo> {
public:
    Brasswick::UI::UiButtonReference<HUDTextInfo> hudTextInfo;
    std::string txtLine1;
    Brasswick::Engine::Color colorTxtLine1{1.0f, 1.0f, 1.0f, 1.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void EventTriggered(UiButtonEventDataHUDTextInfo& record, Brasswick::UI::UiButton& button,
                        Brasswick::UI::UiButton::EVENT event, Brasswick::Engine::BaseEventData* eventData) override;
};

} // namespace Cindral::Dungeon::UI
