/*
 * Animates the width of a laser container, switches a pair of fences and words the warning about
 * absent parts. The methods are static, share no state and can be called in any order, with null
 * for a part that was not found.
 */
#include "entities/BarrierLaser.h"

#include "entities/NodeBarrierFence.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

void BarrierLaser::Stretch(Brasswick::Engine::GameObject* container, float scaleX)
{
    if (!container) return;
    Brasswick::Engine::Transform& transform = container->GetTransform();
    // An earlier stretch that is still running would write the same scale as the new tween, so it
    // has to go first.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    Brasswick::Engine::Tweens::ScaleAxis(transform, 0, scaleX, kDuration)->SetEase(Brasswick::Engine::Ease::InSine);
}

void BarrierLaser::SwitchFences(NodeBarrierFence* left, NodeBarrierFence* right, bool on)
{
    for (NodeBarrierFence* fence : {left, right}) {
        if (!fence) continue;
        if (on) {
            fence->Enable();
        } else {
            fence->Disable();
        }
    }
}

std::string BarrierLaser::MissingParts(const NodeBarrierFence* left, const NodeBarrierFence* right,
                                       const Brasswick::Engine::GameObject* container)
{
    std::vector<const char*> missing;
    if (!left) missing.push_back("no left fence");
    if (!right) missing.push_back("no right fence");
    // Lines are looked for only under an existing container, so "no laser" and "no laser lines"
    // never appear together.
    if (!container) {
        missing.push_back("no laser");
    } else if (container->GetComponentsInChildren<Brasswick::Engine::LineRenderer>(true).empty()) {
        missing.push_back("no laser lines");
    }
    std::string text;
    // The separator depends on text already holding something, so the list has no leading comma.
    for (const char* part : missing) text += (text.empty() ? "" : ", ") + std::string(part);
    return text;
}

} // namespace Cindral::Dungeon::Entities
