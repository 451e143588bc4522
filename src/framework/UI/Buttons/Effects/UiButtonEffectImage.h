#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffect.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectDataImage.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Brasswick::Engine {
class Image;
}

namespace Brasswick::UI {

// Swaps an image's sprite and/or colour per button state.
class UiButtonEffectImage : public UiButtonEffect<UiButtonEffectDataImage> {
public:
    // Authored as an object path ("image"); warns once and does nothing when missing.
    UiButtonReference<Engine::Image> image;
    bool updateSprite = false;
    bool updateColor = false;

    // The image, resolved on first use.
    Engine::Image* GetImage();

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Preview(UiButton::STATE state) override;
    void Begin(UiButton::STATE state) override;
    void End(UiButton::STATE) override {}
};

} // namespace Brasswick::UI
