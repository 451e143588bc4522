#pragma once

#include "platform/util/Color.h"
#include "ui/buttons/UIButton.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

// The hub's green button: each of the five states swaps the background sprite and the label
// colour. Pressed and selected keep the highlighted background; a missing image or label is
// skipped.
// Scene fields: "imgBG" (child path of an image, "." for its own object), "txtLabel" (child
// path of a label), the sprite names "sprBGNormal", "sprBGHighlighted", "sprBGDisabled", and
// the colours "normalTextColor", "highlightedTextColor", "pressedTextColor",
// "selectedTextColor".
class UIButtonGreen : public Dungeon::UI::UIButton {
public:
    std::string imgBG;
    std::string txtLabel;
    std::string sprBGNormal;
    std::string sprBGHighlighted;
    std::string sprBGDisabled;
    Brasswick::Engine::Color normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::Color highlightedTextColor{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 1.0f};
    Brasswick::Engine::Color pressedTextColor{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 0.25f};
    Brasswick::Engine::Color selectedTextColor{6.0f / 255.0f, 34.0f / 255.0f, 28.0f / 255.0f, 1.0f};

    // The look shown last (NORMAL before any).
    STATE Look() const { return look; }
    Brasswick::Engine::Image* ImgBG() const;
    Brasswick::Engine::Label* TxtLabel() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void RefreshState(STATE value) override;

private:
    STATE look = STATE::NORMAL;
};

} // namespace Cindral::Hub
