#include "timelines/StepUIPostFXShow.h"

#include "platform/blackbox_support/AudioEventLog.h"
#include "platform/blackbox_support/ScreenEffectLog.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::BlackboxSupport::AudioEventLog;
using Brasswick::Engine::BlackboxSupport::ScreenEffectLog;

StepUIPostFXShow::StepUIPostFXShow(std::string material, float duration, bool impossibleSfx)
    : material(std::move(material)), duration(duration), impossibleSfx(impossibleSfx)
{
    SetInstant();
}

void StepUIPostFXShow::Start()
{
    if (impossibleSfx) {
        AudioEventLog::Play(IMPOSSIBLE_SFX);
    }
    ScreenEffectLog::Show(material, duration);
}

} // namespace Cindral::Dungeon::Timelines
