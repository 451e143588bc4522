#pragma once

#include "framework/UI/Buttons/Events/UiButtonEvent.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/buttons/UiButtonEventDataHUDTextInfo.h"

#include <string>

namespace Cindral::Dungeon::UI {
class HUDTextInfo;
}

namespace Brasswick::UI {

// A floating text that answers the button's events: each event with a record writes the
// translated first line in its colour, then shows it for good or hides the whole text.
// Scene fields: "hudTextInfo" (path from a scene root to the HUDTextInfo), "txtLine1"
// (localisation term), "colorTxtLine1" (colour, white by default), and the event records.
class UiButtonEventHUDTextInfo : public UiButtonEvent<UiButtonEventDataHUDTextInfo> {
public:
    Engine::ObjectRef<Cindral::Dungeon::UI::HUDTextInfo> hudTextInfo;
    std::string txtLine1;
    Engine::Color colorTxtLine1{1.0f, 1.0f, 1.0f, 1.0f};

    void LoadFields(const Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void EventTriggered(UiButtonEventDataHUDTextInfo& record, UiButton& button, UiButton::EVENT event,
                        Engine::BaseEventData* eventData) override;

private:
    std::string hudTextInfoPath;
    bool warned = false;
};

} // namespace Brasswick::UI
