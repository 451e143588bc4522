#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
class RectTransform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// One life line of the statistics panel: "value / maximum" and a bar filled to that share.
// Content fields (child paths below the line): "txtLife" (label), "gauge" (the bar's rect,
// scaled across). A path naming nothing fails the load; a part left unset is skipped.
class UILife : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* TERM = "UI/CharacArmorFull";

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Show() {}
    void Hide() override {}

    // The text with both numbers and the bar at value / maximum (kept within 0..1); a maximum
    // of 0 reads "0 / 0" over a full bar.
    void SetValue(int value, int max);

    Brasswick::Engine::Label* TxtLife() const;
    Brasswick::Engine::RectTransform* Gauge() const;

private:
    std::string txtLife;
    std::string gauge;
};

} // namespace Cindral::Dungeon::UI
