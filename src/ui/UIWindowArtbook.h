#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// The artbook: one page of the artbook package at a time, with previous and next arrows.
// Opening shows page 1 at its rest position and zoom under a context layer of its own;
// closing drops the page held and pops that layer. The arrows do nothing at the first and the
// last page. Without the package (or a page) no page is shown.
// Scene fields: "page" (the image the page goes on), "previous", "next", "back" (buttons),
// all paths below the window.
class UIWindowArtbook : public UIWindow {
public:
    void Setup(Callback onClose);
    void Previous();
    void Next();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void AfterClose() override;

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
