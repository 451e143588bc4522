/*
 * Computes a canvas scale from the screen size, either as a constant or by comparing the screen
 * with a reference resolution. The setters keep the inputs finite and in range, so ScaleFor can
 * divide and take logarithms.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/UIFields.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 value)
{
    // An invalid size leaves the previous resolution in place, unlike the two setters below, which
    // fall back to a default.
    if (std::isfinite(value.x) && std::isfinite(value.y) && value.x > 0.0f && value.y > 0.0f) referenceResolution = value;
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    match = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void CanvasScaler::SetConstantScale(float value)
{
    constantScale = std::isfinite(value) && value > 0.0f ? value : 1.0f;
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const
{
    if (mode == ScaleMode::ConstantPixelSize) return constantScale;
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // Blending exponents makes doubling and halving cancel out. For 2560 by 720 against 1280 by
    // 720, the logs are 1 and 0; a match of 0.5 gives 2 to the power 0.5, about 1.41.
    const float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void CanvasScaler::LoadFields(const FieldReader& fields)
{
    mode = static_cast<ScaleMode>(UIFields::Enum(fields, "scaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"},
                                                 static_cast<int>(mode)));
    if (fields.Has("referenceResolution")) {
        const glm::vec2 value = UIFields::Vec2(fields, "referenceResolution", referenceResolution);
        if (value.x <= 0.0f || value.y <= 0.0f) fields.Fail("referenceResolution", "must be positive");
        referenceResolution = value;
    }
    SetMatchWidthOrHeight(fields.GetFloat("matchWidthOrHeight", match));
    SetConstantScale(fields.GetFloat("scaleFactor", constantScale));
}

} // namespace Brasswick::Engine
