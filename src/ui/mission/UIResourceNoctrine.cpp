/*
 * Holds a currency amount, shows it through a hub counter, and plays gains that fly to the
 * particle receiver. Add records the gain, aims and places the emitter if the parts for it are
 * there, then starts the Count routine, which raises the amount later and finally puts the emitter
 * back. Quantity therefore lags behind Add by kCountDelay, while LastGain changes at once.
 * Initialize() has to run before the first Add that shows particles, as it takes the canvas the
 * emitter is placed on.
 */
#include "ui/mission/UIResourceNoctrine.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/UIStarholdCostHandler.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleAttractor.h"
#include "ui/mission/UIParticleReceiver.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::UIParticleAttractor;

void UIResourceNoctrine::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    costHandlerPath = fields.GetString("costHandler", costHandlerPath);
    fxAttractorPath = fields.GetString("fxAttractor", fxAttractorPath);
    particleAttractorPath = fields.GetString("particleAttractor", particleAttractorPath);
}

void UIResourceNoctrine::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Hub::UIStarholdCostHandler>(fields, owner, "costHandler", costHandlerPath, "UIStarholdCostHandler");
    ChildPath::Check<RectTransform>(fields, owner, "fxAttractor", fxAttractorPath, "RectTransform");
    ChildPath::Check<UIParticleAttractor>(fields, owner, "particleAttractor", particleAttractorPath, "UIParticleAttractor");
}

Hub::UIStarholdCostHandler* UIResourceNoctrine::CostHandler() const
{
    if (costHandlerPath.empty()) return GetGameObject()->GetComponent<Hub::UIStarholdCostHandler>();
    return ChildPath::Find<Hub::UIStarholdCostHandler>(*GetGameObject(), costHandlerPath);
}

void UIResourceNoctrine::FindParts()
{
    // Searching again while the emitter sits under the canvas would miss it, as the path starts at
    // the counter. As long as no emitter is held, the search is repeated at the next call.
    if (fxAttractor) return;
    GameObject* emitter = ChildPath::FindObject(*GetGameObject(), fxAttractorPath);
    fxAttractor = emitter;
    if (!particleAttractorPath.empty()) {
        particleAttractor = ChildPath::Find<UIParticleAttractor>(*GetGameObject(), particleAttractorPath);
    } else {
        particleAttractor = emitter ? emitter->GetComponent<UIParticleAttractor>() : nullptr;
    }
}

void UIResourceNoctrine::Initialize()
{
    Brasswick::Engine::Canvas* above = GetGameObject()->GetComponentInParent<Brasswick::Engine::Canvas>(true);
    canvas = above;
    canvasRectTransform = above ? above->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    FindParts();
    if (GameObject* emitter = FxAttractor()) emitter->SetActive(false);
}

// Sets the amount outright, unlike Add; a gain still waiting in Count is added on top of it later.
void UIResourceNoctrine::Initialize(int number)
{
    quantity = number;
    ShowQuantity();
}

void UIResourceNoctrine::ShowQuantity()
{
    Hub::UIStarholdCostHandler* handler = CostHandler();
    if (!handler) {
        // ShowQuantity runs again after each gain, so the flag keeps the warning to one per
        // counter.
        if (!warnedNoCounter) {
            warnedNoCounter = true;
            Brasswick::Engine::Log::Warning("UIResourceNoctrine '" + GetGameObject()->Name() +
                                            "': no costHandler; the amount is kept but not shown");
        }
        return;
    }
    handler->Initialize(quantity, false, true, false, false, {});
}

void UIResourceNoctrine::Add(glm::vec3 viewportPosition, int number, bool showVfx)
{
    lastGain = {viewportPosition, number, showVfx};
    FindParts();
    // No receiver is searched for when effects are off, which leaves the attractor null as well
    // and skips both the warning and the visual block below.
    UIParticleReceiver* receiver = showVfx ? UIParticleReceiver::Find() : nullptr;
    UIParticleAttractor* attractor = receiver ? ParticleAttractor() : nullptr;
    if (attractor) attractor->SetTarget(&receiver->GetGameObject()->GetTransform());
    GameObject* emitter = FxAttractor();
    RectTransform* area = canvasRectTransform.Get();
    if (receiver && (!attractor || !emitter || !area) && !warnedNoEmitter) {
        warnedNoEmitter = true;
        Brasswick::Engine::Log::Warning("UIResourceNoctrine '" + GetGameObject()->Name() + "': " +
                                        (!emitter ? "no fxAttractor" : !attractor ? "no particleAttractor" : "no canvas above it") +
                                        "; gains count without their particles");
    }
    if (attractor && attractor->GetTarget() && emitter && area) {
        emitter->SetActive(true);
        if (auto* rect = emitter->GetComponent<RectTransform>()) {
            const glm::vec2 size = area->RectSize();
            // Parented to the canvas before it is positioned, since the anchored position is
            // relative to the parent.
            rect->SetParent(area, false);
            // Moves the origin from the corner of the viewport to the middle of the canvas by
            // taking off half the size. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (480, 0, 0).
            rect->SetAnchoredPosition3D(glm::vec3(viewportPosition.x * size.x - size.x * 0.5f,
                                                  viewportPosition.y * size.y - size.y * 0.5f, 0.0f));
        }
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(receiver->GetGameObject(), kSoundGain);
        receiver->StartEffect();
    }
    // Started with or without particles, so a gain counts even when the visual part was skipped.
    Brasswick::Utils::TimeManager::LaunchCoroutine(Count(Brasswick::Engine::ObjectRef<UIResourceNoctrine>(this), number));
}

// Takes a reference, not a bare pointer, because the counter can be destroyed during either wait;
// the steps that follow are then skipped. The emitter returns kCountDelay plus kReturnDelay after
// Add, which is 1 + 3 = 4 seconds.
Brasswick::Engine::Routine UIResourceNoctrine::Count(Brasswick::Engine::ObjectRef<UIResourceNoctrine> self, int number)
{
    Brasswick::Engine::WaitForSeconds counting(kCountDelay);
    co_yield counting;
    if (UIResourceNoctrine* live = self.Get()) live->CountUp(number);
    Brasswick::Engine::WaitForSeconds back(kReturnDelay);
    co_yield back;
    if (UIResourceNoctrine* live = self.Get()) live->ReturnEmitter();
}

void UIResourceNoctrine::CountUp(int number)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundIteration);
    quantity += number;
    ShowQuantity();
}

void UIResourceNoctrine::ReturnEmitter()
{
    GameObject* emitter = FxAttractor();
    if (!emitter) return;
    if (auto* rect = emitter->GetComponent<RectTransform>()) rect->SetParent(GetGameObject()->GetComponent<RectTransform>(), false);
    emitter->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
