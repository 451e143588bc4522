#pragma once

#include "hub/UIStarholdSwapButton.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Hub {

class Mission;

// A mission row button: the swap button's looks on its label, which may be absent. Selected,
// it keeps its selected look until unselected; a click shows the highlighted look.
// Scene fields: those of the swap button, and "txtLabel" (child path of the label; empty: none).
class UIStarholdMissionDeployButton : public UIStarholdSwapButton {
public:
    std::string txtLabel;

    const std::shared_ptr<Mission>& GetMission() const { return mission; }
    // Stores the mission and shows its translated name.
    void SetMission(std::shared_ptr<Mission> value);

    void Select();
    void SetStateSelected();

    Brasswick::Engine::Image* Background() const { return ImgBG(); }
    Brasswick::Engine::Label* LabelPart() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void Tint(const Brasswick::Engine::Color& color) override;
    // Shows the highlighted look, then Chosen.
    void Clicked() override;
    virtual void Chosen() {}

private:
    std::shared_ptr<Mission> mission;
};

} // namespace Cindral::Hub
