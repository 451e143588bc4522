#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

// Sizes its object's rectangle to the preferred size of its layout elements (a layout group
// on it, a label, an image), per axis. Yields to a parent group that controls that axis.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return fit[0]; }
    FitMode VerticalFit() const { return fit[1]; }
    void SetHorizontalFit(FitMode value);
    void SetVerticalFit(FitMode value);

    // Resizes now (the layout pass calls it before placing the object's children).
    void Fit();
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Asks for its object's layout.
    void SetDirty() const;

    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Brasswick::Engine
