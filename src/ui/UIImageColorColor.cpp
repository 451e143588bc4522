/*
 * Darkens an image by converting its colour to hue, saturation and value, lowering the value and
 * converting back, with alpha carried past the conversion unchanged.
 */
#include "ui/UIImageColorColor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

struct Hsv {
    float h = 0.0f; // 0 to 1
    float s = 0.0f;
    float v = 0.0f;
};

Hsv ToHsv(const Color& c)
{
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    Hsv out;
    out.v = maxC;
    out.s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Grey has no hue and would divide by zero below, so it keeps hue 0.
    if (delta <= 0.0f) return out;
    float h = 0.0f;
    if (maxC == c.r) h = (c.g - c.b) / delta;
    else if (maxC == c.g) h = 2.0f + (c.b - c.r) / delta;
    else h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // Only the red case can go negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which wraps to
    // 0.917.
    if (h < 0.0f) h += 1.0f;
    out.h = h;
    return out;
}

Color FromHsv(const Hsv& hsv, float alpha)
{
    if (hsv.s <= 0.0f) return {hsv.v, hsv.v, hsv.v, alpha};
    const float scaled = hsv.h * 6.0f;
    // The remainder sends a hue of exactly 1 back to sector 0. As an example, (0.2, 0.6, 0.4) has
    // hue 2.5 / 6, so sector is 2 and f is 0.5; p 0.2 and t 0.4 then rebuild the colour.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
    case 0: return {hsv.v, t, p, alpha};
    case 1: return {q, hsv.v, p, alpha};
    case 2: return {p, hsv.v, t, alpha};
    case 3: return {p, q, hsv.v, alpha};
    case 4: return {t, p, hsv.v, alpha};
    default: return {hsv.v, p, q, alpha};
    }
}

} // namespace

void UIImageColorColor::ReduceHSVValue(int amount)
{
    Image* image = GetGameObject()->GetComponent<Image>();
    if (!image) return;
    const Color before = image->GetColor();
    Hsv hsv = ToHsv(before);
    // An amount of 51 takes off 0.2: a value of 0.6 becomes 0.4, and the other channels shrink in
    // the same ratio.
    hsv.v -= static_cast<float>(amount) / 255.0f;
    image->SetColor(FromHsv(hsv, before.a));
}

} // namespace Cindral::Dungeon::UI
