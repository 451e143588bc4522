#include "timelines/StepUIPostFXShow.h"

#include "platform/blackbox_support/ScreenEffectLog.h"
#include "framework/sound/FmodExtensions.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::BlackboxSupport::ScreenEffectLog;

StepUIPostFXShow::StepUIPostFXShow(std::string material, float duration, bool impossibleSfx)
    : material(std::move(material)), duration(duration), impossibleSfx(impossibleSfx)
{
    SetInstant();
}

void StepUIPostFXShow::Start()
{
    if (impossibleSfx) {
        // A step has no scene object of its own; the sound plays unattached anyway.
        Cindral::Scene::FmodExtensions::SafePlayOneShot(nullptr, IMPOSSIBLE_SFX);
    }
    ScreenEffectLog::Show(material, duration);
}

} // namespace Cindral::Dungeon::Timelines
