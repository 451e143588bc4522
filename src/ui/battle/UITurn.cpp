/*
 * Fades the phase banner's parts in and out, each through one alpha tween that carries its graphic
 * as target. That target is the key to the whole class: a new fade first kills the running one, so
 * a show may interrupt a hide and the other way round. The enemy's parts are picked by the current
 * mission at the moment of each call. The banner object itself is switched on by the show methods
 * and off only by Hide.
 */
#include "ui/battle/UITurn.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Graphic;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

namespace {

// Indexed by PART, so the names must stay in the enum's order; a swapped pair would load one
// part's path into another.
constexpr const char* kFields[UITurn::PART_COUNT] = {
    "iconVexil", "iconCindral", "iconSchismar", "bgVexilTurn", "bgCindralTurn", "bgSchismarTurn", "txtInfoVexil",
};

bool SchismarMission()
{
    // Without a mission the answer is false, which selects the standard enemy parts.
    const auto& mission = Exploration::DungeonManager::mission;
    return mission && mission->IsMissionDlcSchismar();
}

// Kills what runs on the graphic, then fades its alpha; `done` runs when the fade completes.
void Fade(Graphic& graphic, float to, std::function<void()> done = {})
{
    // Two fades on one graphic would both write its alpha, so the older one goes first.
    Tweens::KillByTarget(&graphic);
    // The tween can outlive the graphic, so its lambdas hold a checked reference and do nothing
    // once the graphic is gone.
    ObjectRef<Graphic> ref(&graphic);
    auto tween = Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                   [ref](const float& alpha) {
                                       if (Graphic* alive = ref.Get()) alive->SetAlpha(alpha);
                                   },
                                   to, UITurn::FADE_SECONDS);
    // SetTarget is what lets KillByTarget find this tween later.
    tween->SetEase(Brasswick::Engine::Ease::InSine).SetTarget(&graphic);
    if (done) tween->OnComplete(std::move(done));
}

} // namespace

void UITurn::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int part = 0; part < PART_COUNT; ++part) paths[part] = fields.GetString(kFields[part], paths[part]);
}

void UITurn::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    // Relies on the label being the last part: 0 to 5 are checked as images, 6 as a label.
    for (int part = 0; part < TXT_INFO_VEXIL; ++part) {
        ChildPath::Check<Brasswick::Engine::Image>(fields, owner, kFields[part], paths[part], "image");
    }
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, kFields[TXT_INFO_VEXIL], paths[TXT_INFO_VEXIL], "label");
}

Graphic* UITurn::Part(PART part) const
{
    if (paths[part].empty()) {
        if (!warned[part]) {
            // Remembered per part, because Part runs on every show and hide and would otherwise
            // repeat the warning each time.
            warned[part] = true;
            Brasswick::Engine::Log::Warning("UITurn \"" + GetGameObject()->Name() + "\": '" + kFields[part] +
                                            "' is not set; that part is left out");
        }
        return nullptr;
    }
    return ChildPath::Find<Graphic>(*GetGameObject(), paths[part]);
}

UITurn::PART UITurn::VexilIcon() const { return SchismarMission() ? ICON_SCHISMAR : ICON_VEXIL; }

UITurn::PART UITurn::VexilBackground() const { return SchismarMission() ? BG_SCHISMAR : BG_VEXIL; }

void UITurn::FadeIn(PART part)
{
    Graphic* graphic = Part(part);
    if (!graphic) return;
    graphic->GetGameObject()->SetActive(true);
    // Restarts from transparent even when the part is already visible or halfway through a
    // fade-out.
    graphic->SetAlpha(0.0f);
    Fade(*graphic, 1.0f);
}

// Starts from the current alpha: a part caught at 0.4 goes from 0.4 to 0, still over the full
// FADE_SECONDS. The object is deactivated only at the end, since doing so earlier would cut the
// fade short on screen.
void UITurn::FadeOut(PART part)
{
    Graphic* graphic = Part(part);
    if (!graphic) return;
    ObjectRef<Brasswick::Engine::GameObject> object(graphic->GetGameObject());
    Fade(*graphic, 0.0f, [object] {
        if (Brasswick::Engine::GameObject* alive = object.Get()) alive->SetActive(false);
    });
}

void UITurn::Hide()
{
    GetGameObject()->SetActive(false);
    // Both enemy sets are listed, whatever the mission, so nothing depends on which one was last
    // shown.
    for (PART part : {ICON_VEXIL, BG_VEXIL, ICON_SCHISMAR, BG_SCHISMAR, TXT_INFO_VEXIL}) {
        if (Graphic* graphic = Part(part)) {
            Tweens::KillByTarget(graphic);
            graphic->GetGameObject()->SetActive(false);
        }
    }
    // The player's parts fade out on their own; only their objects go.
    for (PART part : {ICON_CINDRAL, BG_CINDRAL}) {
        if (Graphic* graphic = Part(part)) graphic->GetGameObject()->SetActive(false);
    }
}

void UITurn::ShowVexil(const std::string& info)
{
    GetGameObject()->SetActive(true);
    FadeIn(VexilIcon());
    if (!info.empty()) {
        // Part returns the base Graphic, and setting the text needs the label type. The steps are
        // those of FadeIn with the text set before the fade starts.
        if (auto* label = dynamic_cast<Brasswick::Engine::Label*>(Part(TXT_INFO_VEXIL))) {
            label->GetGameObject()->SetActive(true);
            label->SetRichText(info);
            label->SetAlpha(0.0f);
            Fade(*label, 1.0f);
        }
    }
    Scene::FmodExtensions::SafePlayOneShot(Brasswick::Sound::SoundLibrary::attached.Get(), kSoundVexilTurn);
    FadeIn(VexilBackground());
}

void UITurn::HideVexil()
{
    // The icon and background are chosen again here, so they match the ones ShowVexil faded in as
    // long as the mission is the same.
    FadeOut(VexilIcon());
    FadeOut(TXT_INFO_VEXIL);
    FadeOut(VexilBackground());
}

void UITurn::ShowCindral()
{
    GetGameObject()->SetActive(true);
    FadeIn(ICON_CINDRAL);
    FadeIn(BG_CINDRAL);
}

void UITurn::HideCindral()
{
    FadeOut(ICON_CINDRAL);
    FadeOut(BG_CINDRAL);
}

} // namespace Cindral::Dungeon::UI
