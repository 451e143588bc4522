#include "platform/window/QualitySettings.h"

#include <algorithm>

namespace Brasswick::Engine {

void QualitySettings::SetVSyncCount(int value)
{
    vSyncCount = std::clamp(value, 0, 4);
    if (applier) applier(vSyncCount);
}

void QualitySettings::SetAntiAliasing(int samples)
{
    antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

void QualitySettings::Reset()
{
    vSyncCount = 0;
    qualityLevel = 0;
    antiAliasing = 0;
    shadowDistance = kDefaultShadowDistance;
    applier = nullptr;
}

} // namespace Brasswick::Engine
