#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

class Mission;

// A mission row button: a background that swaps between three sprites and a label that turns
// dark on a lit background. Selected, it keeps its selected look until unselected; every
// pointer reaction is ignored while the hub is locked. The label may be absent.
// Fields: "imgBG" and "txtLabel" (child paths, empty for the object itself / none),
// "sprBGNormal", "sprBGHighlighted", "sprBGDisabled" (sprite names).
class UIStarholdMissionDeployButton : public Brasswick::Engine::Component,
                                      public Brasswick::Engine::IPointerEnterHandler,
                                      public Brasswick::Engine::IPointerExitHandler,
                                      public Brasswick::Engine::IPointerDownHandler,
                                      public Brasswick::Engine::IPointerUpHandler,
                                      public Brasswick::Engine::IPointerClickHandler {
public:
    std::string imgBG;
    std::string txtLabel;
    std::string sprBGNormal;
    std::string sprBGHighlighted;
    std::string sprBGDisabled;

    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value) { isSelected = value; }
    const std::shared_ptr<Mission>& GetMission() const { return mission; }
    // Stores the mission and shows its translated name.
    void SetMission(std::shared_ptr<Mission> value);

    void Select();
    void UnSelect();
    // These three do nothing while the button is selected.
    void SetStateNormal();
    void SetStateHighlighted();
    void SetStatePressed();
    void SetStateSelected();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Background() const;
    Brasswick::Engine::Label* LabelPart() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    // After the click's highlighted look.
    virtual void Clicked() {}

private:
    void Look(const std::string& sprite, float r, float g, float b, float a) const;

    bool isSelected = false;
    std::shared_ptr<Mission> mission;
};

} // namespace Cindral::Hub
