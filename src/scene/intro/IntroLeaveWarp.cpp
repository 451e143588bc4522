#include "scene/intro/IntroLeaveWarp.h"

#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Image.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <cctype>

namespace Cindral::Scene {

using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;

namespace {

constexpr const char* kFields[6] = {"part2", "txtAnimated1", "txtAnimated2", "txtAnimated3", "bg", "fade"};
constexpr const char* kCoordinates = "event:/Cinematique_Warp/M_sfx_messageAvantWarp_Coordinates_et_introCinematiqueWarp";

} // namespace

IntroLeaveWarp::IntroLeaveWarp() = default;
IntroLeaveWarp::~IntroLeaveWarp() = default;

std::string IntroLeaveWarp::UpperLine(const std::string& term)
{
    std::string line = Boot::I2LocalizationManager::TranslateAndFormat(term, {});
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
}

void IntroLeaveWarp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    SequenceClipIntroSequence::LoadFields(fields);
    for (int i = 0; i < 6; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void IntroLeaveWarp::OnInitialize()
{
    part2 = Object(kFields[0], paths[0]);
    for (int i = 0; i < 3; ++i) txtAnimated[i] = Part<Dungeon::UI::UIStarholdProgressiveTextMeshPro>(kFields[1 + i], paths[1 + i]);
    bg = Part<Brasswick::Engine::Image>(kFields[4], paths[4]);
    fade = Part<Brasswick::Engine::Image>(kFields[5], paths[5]);
    SetColor(bg, 0.0f, 0.0f, 0.0f, 0.0f);
    SetColor(fade, 0.0f, 0.0f, 0.0f, 0.0f);
    SetActive(part2, false);
    for (auto* line : txtAnimated) SetActive(line, false);
}

void IntroLeaveWarp::TypeLine(int index, const std::string& term)
{
    auto* line = txtAnimated[index];
    if (!line) return;
    line->GetGameObject()->SetActive(true);
    line->Launch(UpperLine(term));
}

Routine IntroLeaveWarp::OnBegin()
{
    SetColor(bg, 0.0f, 0.0f, 0.0f, 1.0f);
    SetActive(bg, true);
    TypeLine(0, "Intro/Intro_Leave_Warp_Loc_1");
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), "event:/Cinematique_Warp/M_sfx_messageAvantWarp_Location_calvarrow");
    Brasswick::Engine::WaitForSeconds first(2.0f);
    co_yield first;
    TypeLine(1, "Intro/Intro_Leave_Warp_Loc_2");
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), "event:/Cinematique_Warp/M_sfx_messageAvantWarp_PlanetVeyloth");
    Brasswick::Engine::WaitForSeconds second(2.0f);
    co_yield second;
    TypeLine(2, "Intro/Intro_Leave_Warp_Loc_3");
    auto coordinates = std::make_shared<Brasswick::Sound::FmodEventInstance>(kCoordinates);
    coordinates->Start(0.0f);
    toStop.push_back(coordinates);
    Brasswick::Engine::WaitForSeconds third(2.0f);
    co_yield third;

    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), "event:/Cinematique_Warp/M_sfx_introCinematiqueWarp_PetitBoom");
    SetActive(part2, true);
    if (auto tween = FadeAlpha(bg, 0.0f, 2.0f)) {
        const ObjectRef<Brasswick::Engine::Image> backdrop(bg);
        tween->OnComplete([backdrop] {
            if (backdrop) backdrop->GetGameObject()->SetActive(false);
        });
    }
    Brasswick::Engine::WaitForSeconds arrival(18.0f);
    co_yield arrival;
    SetActive(bg, true);
    FadeAlpha(bg, 1.0f, 6.0f);
    Brasswick::Engine::WaitForSeconds darkening(3.0f);
    co_yield darkening;
    StopAll();
    Brasswick::Engine::WaitForSeconds last(3.0f);
    co_yield last;
}

void IntroLeaveWarp::StopAll()
{
    for (const auto& sound : toStop) StopSound(sound, 2.0f);
    Brasswick::Sound::FmodConfig::StopMusic(6.0f);
}

Routine IntroLeaveWarp::OnEnd() { co_return; }

void IntroLeaveWarp::OnDestroyed()
{
    SequenceClipIntroSequence::OnDestroyed();
    StopAll();
}

} // namespace Cindral::Scene
