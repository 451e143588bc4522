#pragma once

#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// Sets its root canvas's scale factor: a constant one, or one that fits a reference
// resolution to the screen, blending width and height matches in log space by `match`
// (0 = width, 1 = height).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode GetScaleMode() const { return mode; }
    void SetScaleMode(ScaleMode value) { mode = value; }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value);
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    float ConstantScale() const { return constantScale; }
    void SetConstantScale(float value);

    // The factor for a screen of that size (1 for broken sizes).
    float ScaleFor(int screenWidth, int screenHeight) const;

    void LoadFields(const FieldReader& fields) override;

private:
    ScaleMode mode = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float match = 0.0f;
    float constantScale = 1.0f;
};

} // namespace Brasswick::Engine
