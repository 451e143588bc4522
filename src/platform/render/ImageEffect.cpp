/*
 * Keeps the shared list of enabled effects current as components switch on and off.
 */
#include "platform/render/ImageEffect.h"

#include <algorithm>

namespace Brasswick::Engine {

void ImageEffect::OnEnable() { enabledEffects.push_back(this); }

void ImageEffect::OnDisable() { std::erase(enabledEffects, this); }

} // namespace Brasswick::Engine
