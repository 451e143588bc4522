#include "scene/intro/IntroTimePassing.h"

#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Label.h"
#include "ui/UIFadeEffect.h"

namespace Cindral::Scene {

using Brasswick::Engine::Routine;

namespace {

constexpr const char* kFields[4] = {"txtTimePassingGrimvaleTime", "txtTimePassing", "fadeTimePassingGrimvaleTime",
                                    "fadeTimePassing"};

} // namespace

void IntroTimePassing::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    for (int i = 0; i < 4; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void IntroTimePassing::OnInitialize()
{
    txtTimePassingGrimvaleTime = ScenePath::FindPart<Brasswick::Engine::Label>(*GetGameObject(), paths[0]);
    txtTimePassing = Part<Brasswick::Engine::Label>(kFields[1], paths[1]);
    fadeTimePassingGrimvaleTime = ScenePath::FindPart<Dungeon::UI::UIFadeEffect>(*GetGameObject(), paths[2]);
    fadeTimePassing = Part<Dungeon::UI::UIFadeEffect>(kFields[3], paths[3]);
    SetColor(txtTimePassingGrimvaleTime, 1.0f, 1.0f, 1.0f, 0.0f);
    SetColor(txtTimePassing, 1.0f, 1.0f, 1.0f, 0.0f);
}

Routine IntroTimePassing::OnBegin()
{
    if (fadeTimePassing) {
        Routine in = fadeTimePassing->CoroutineFadeIn();
        co_yield std::move(in);
    }
    Brasswick::Engine::WaitForSeconds hold(kHold);
    co_yield hold;
}

Routine IntroTimePassing::OnEnd()
{
    if (fadeTimePassing) {
        Routine out = fadeTimePassing->CoroutineFadeOut();
        co_yield std::move(out);
    }
}

} // namespace Cindral::Scene
