#pragma once

#include "hub/UIStarholdPart.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

// A hub panel drawn in a frame: a background and a border image below it, which its kinds
// animate before the content shows. Hiding it hides the frame with the content.
// Scene fields: those of UIStarholdPart, "imgBG" and "imgBorder" (paths of the background and
// border images below the panel).
class UIStarholdFramedPart : public UIStarholdPart {
public:
    void Hide() override;

    Brasswick::Engine::Image* Background() const { return imgBG.Get(); }
    Brasswick::Engine::Image* Border() const { return imgBorder.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgBG;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgBorder;

private:
    std::string bgPath;
    std::string borderPath;
};

} // namespace Cindral::Hub
