#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// The artbook: one page of the artbook package at a time, with previous and next arrows.
// Opening shows page 1 at its rest position and zoom under a context layer of its own;
// closing drops the page held and pops that layer. The arrows (and, with a pad, the first
// shoulder buttons) do nothing at the first and the last page; a page turn puts the zoom back
// to 1 and the page in the centre. With a pad the right stick zooms (between 1 and scaleMax)
// and the left stick pans the zoomed page, held so that its edges never come inside the frame.
// Stick deflections below 0.1 do nothing. Without the package (or a page) no page is shown.
// Scene fields: "page" (the image the page goes on), "previous", "next", "back" (buttons),
// all paths below the window; "scaleMax", "translationSpeed" (numbers).
class UIWindowArtbook : public UIWindow {
public:
    // The page's size at a zoom of 1, which the pan bounds follow.
    static constexpr float kPageWidth = 1284.0f;
    static constexpr float kPageHeight = 907.0f;
    static constexpr float kDeadZone = 0.1f;

    float scaleMax = 2.0f;
    float translationSpeed = 600.0f;
    // From the opening to the closing.
    bool open = false;

    void Setup(Callback onClose);
    void Prev();
    void Next();
    // The page held within the bounds of its current zoom (at 1: the centre).
    void RefreshPosition();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void AfterClose() override;
    void Update() override;

private:
    Brasswick::Engine::Image* PageImage() const;
    // The page centred again, at a zoom of 1.
    void ResetPosition();
    void ResetZoom();
    void ShowPage();

    Callback onClose;
    std::string pagePath;
    std::string previousPath;
    std::string nextPath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
