/*
 * Animates the shield bubble's scale and plays a hit effect on contact. Show grows it from zero to
 * a size derived from the buff's range, and Hide shrinks it and destroys the object only when that
 * tween completes. Both first kill the tweens on the transform, which is the state they share.
 */
#include "ui/hud/WorldBuffShield.h"

#include "data/BuffShield.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/AreaRangeCircle.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void WorldBuffShield::Show()
{
    WorldBuffObject::Show();
    Transform& transform = GetGameObject()->GetTransform();
    // A shrink or growth still running would write the same scale as the new tween.
    Tweens::KillByTarget(&transform);
    // Zero is set at once so that the bubble is invisible during the growth delay, and it stays
    // the final size if the buff is no shield.
    transform.SetLocalScale(glm::vec3(0.0f));
    auto* shield = dynamic_cast<Data::BuffShield*>(buff.get());
    if (!shield) {
        Log::Warning("[WorldBuffShield] '" + GetGameObject()->Name() + "' holds no shield buff: it stays at size 0");
        return;
    }
    // A range of 11 gives 11 / 5.5 = scale 2.
    const float scale = shield->GetArea()->GetRange().Max() / RANGE_PER_SCALE;
    auto grow = Tweens::Scale(transform, scale, GROW_SECONDS);
    grow->SetEase(Ease::OutCubic);
    grow->SetDelay(GROW_DELAY);
}

void WorldBuffShield::Hide()
{
    Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    auto shrink = Tweens::Scale(transform, 0.0f, SHRINK_SECONDS);
    shrink->SetEase(Ease::InSine);
    // The base Hide is called by its qualified name, since the virtual one would only start
    // another shrink. The weak reference makes the callback harmless if the object is already
    // gone.
    shrink->OnComplete([self = ObjectRef<WorldBuffShield>(this)] {
        if (WorldBuffShield* live = self.Get()) live->WorldBuffObject::Hide();
    });
}

void WorldBuffShield::OnContactEnter(const Contact& contact)
{
    // The other side is dereferenced below to aim the effect, so a contact without it is dropped.
    if (contact.points.empty() || !contact.other) return;
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (!library) {
        Log::Warning("[WorldBuffShield] no effect registry: the hit on '" + GetGameObject()->Name() + "' shows nothing");
        return;
    }
    Effects::VFX* effect = Effects::VFXManager::Get<Effects::VFX>(library->prismShieldHit);
    if (!effect) return;
    GameObject* object = effect->GetGameObject();
    // The effect joins the bubble without keeping its world pose; the local resets below then
    // centre it there and let it follow the bubble's scale.
    object->SetParent(GetGameObject(), false);
    Transform& transform = object->GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalPosition(glm::vec3(0.0f));
    // Aiming comes after the position is set, because the direction is measured from where the
    // effect stands.
    transform.LookAt(contact.other->GetGameObject()->GetTransform().Position());
    effect->Play();
}

} // namespace Cindral::Dungeon::UI
