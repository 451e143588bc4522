#pragma once

#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "ui/mission/UIBtn.h"

namespace Cindral::Dungeon::UI {

class HUDTextInfo;

// The battle screen's data-net button: held down, it shows the data-net view. Down and up each
// play its sound and raise OnDispatchLumivellClickDown / Up; hovering explains it in the
// floating text panel found among its children (inactive ones included). Starts hidden.
class UIBtnLumivell : public UIBtn,
                      public Brasswick::Engine::IPointerDownHandler,
                      public Brasswick::Engine::IPointerUpHandler {
public:
    static constexpr const char* kSound = "event:/UI/M_UI_EnterLumivell";
    static constexpr const char* kTermDescription = "UI/BtnLumivellDescription";

    void Initialize() override;

    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    HUDTextInfo* TextInfo() const;
};

} // namespace Cindral::Dungeon::UI
