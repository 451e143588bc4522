/*
 * Drives two alpha animations and a row of pooled gauge points on a weapon frame. Awake hides the
 * gauge root and makes both glow images transparent; StartShining and StopShining then animate one
 * image, while SetVessantWeapon shows the root, rebuilds the points and decides whether the other
 * image pulses. Tweens are registered under the image they change, which is how a later call stops
 * an earlier one. Child objects are looked up by path on each use, and a path that finds nothing
 * skips that part.
 */
#include "ui/battle/UIWeapon.h"

#include "data/ActionErrorConfig.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"

#include <limits>
#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Tweens;

namespace {

void SetAlpha(Image& image, float alpha)
{
    Brasswick::Engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

// The image's alpha to `end` in `seconds`; the tween dies with the image.
std::shared_ptr<Brasswick::Engine::Tween> Fade(Image& image, float end, float seconds)
{
    // The callbacks run after this function has returned, when the image may be gone, so they hold
    // an ObjectRef and test it: the getter then answers 0 and the setter does nothing.
    Brasswick::Engine::ObjectRef<Image> ref(&image);
    auto tween = Tweens::To<float>(
        [ref] { return ref ? ref->GetColor().a : 0.0f; },
        [ref](const float& alpha) {
            if (Image* live = ref.Get()) SetAlpha(*live, alpha);
        },
        end, seconds);
    // KillByTarget finds the tween by this target; without it a running pulse could not be
    // stopped.
    tween->SetTarget(&image);
    return tween;
}

} // namespace

void UIWeapon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const auto read = [&fields](std::string_view name, std::string& value) { value = fields.GetString(name, value); };
    read("prefabWeaponVessant", prefabWeaponVessant);
    read("prefabWeaponVessantWarning", prefabWeaponVessantWarning);
    read("prefabWeaponConsumable", prefabWeaponConsumable);
    read("vessantRoot", vessantRoot);
    read("vessantContainer", vessantContainer);
    read("imgShining", imgShining);
    read("imgVessantShining", imgVessantShining);
}

void UIWeapon::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "vessantRoot", vessantRoot);
    ChildPath::CheckObject(fields, owner, "vessantContainer", vessantContainer);
    ChildPath::Check<Image>(fields, owner, "imgShining", imgShining, "Image");
    ChildPath::Check<Image>(fields, owner, "imgVessantShining", imgVessantShining, "Image");
}

GameObject* UIWeapon::GetVessantRoot() const { return ChildPath::FindObject(*GetGameObject(), vessantRoot); }
GameObject* UIWeapon::GetVessantContainer() const { return ChildPath::FindObject(*GetGameObject(), vessantContainer); }
Image* UIWeapon::GetImgShining() const { return ChildPath::Find<Image>(*GetGameObject(), imgShining); }
Image* UIWeapon::GetImgVessantShining() const { return ChildPath::Find<Image>(*GetGameObject(), imgVessantShining); }

void UIWeapon::Awake()
{
    if (GameObject* root = GetVessantRoot()) root->SetActive(false);
    if (Image* shining = GetImgShining()) SetAlpha(*shining, 0.0f);
    if (Image* glow = GetImgVessantShining()) SetAlpha(*glow, 0.0f);
}

void UIWeapon::Pulse(Image& image)
{
    Fade(image, 1.0f, SHINE_SECONDS)->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo);
}

void UIWeapon::StartShining()
{
    Image* shining = GetImgShining();
    if (!shining) return;
    // An earlier pulse or fade on the same image must end first, or two tweens would write its
    // alpha.
    Tweens::KillByTarget(shining);
    Pulse(*shining);
}

void UIWeapon::StopShining()
{
    Image* shining = GetImgShining();
    if (!shining) return;
    // The pulse loops endlessly, so it would keep writing the alpha against the fade-out if it
    // were left running.
    Tweens::KillByTarget(shining);
    Fade(*shining, 0.0f, SHINE_STOP_SECONDS);
}

void UIWeapon::SetVessantWeapon(Data::IEquipment* equipment, Data::EquipmentBehaviourVessant* vessant, Data::ISkill* skill)
{
    const std::string name = "UIWeapon \"" + GetGameObject()->Name() + "\": ";
    if (!equipment || !vessant) {
        Brasswick::Engine::Log::Warning(name + "no weapon or no weapon spirit: the gauge is left as it is");
        return;
    }
    if (GameObject* root = GetVessantRoot()) root->SetActive(true);
    GameObject* container = GetVessantContainer();
    auto* library = Brasswick::Libraries::ConfigLibrary::Instance();
    Brasswick::Engine::UIObjectPool* pool = library ? library->poolPrUiWeaponVessant.get() : nullptr;
    if (!pool) Brasswick::Engine::Log::Warning(name + "the configuration's pool 'poolPrUiWeaponVessant' is missing: no gauge points");
    if (container && pool) {
        // Walking from the last child down keeps the remaining indices valid if Despawn takes the
        // child out of the container.
        for (std::size_t index = container->ChildCount(); index-- > 0;) {
            if (GameObject* child = container->GetChild(index)) pool->Despawn(child);
        }
    }
    const auto data = equipment->GetData<Data::EquipmentBehaviourVessantData>();
    if (!data) {
        Brasswick::Engine::Log::Warning(name + "the weapon keeps no spirit record: no gauge points");
        return;
    }
    // A record whose spirit is gone answers the largest capacity: the gauge reads the spirit's.
    int capacity = data->GetMaxCapacity();
    if (capacity == std::numeric_limits<int>::max()) capacity = vessant->GetMaxCapacity();
    if (capacity > MAX_GAUGE_POINTS) {
        Brasswick::Engine::Log::Warning(name + "a spirit capacity of " + std::to_string(capacity) + " is cut to " +
                                        std::to_string(MAX_GAUGE_POINTS) + " points");
        // For example, a capacity of 20 becomes 16; a spirit level of 18 then fills all 16 points.
        capacity = MAX_GAUGE_POINTS;
    }
    if (container && pool) {
        for (int point = 0; point < capacity; ++point) {
            GameObject* made = pool->Spawn(container);
            Image* image = made ? made->GetComponent<Image>() : nullptr;
            // Points below the level are full: with capacity 5 and level 3, points 0 to 2 are
            // full, 3 and 4 empty. The colour is set in both cases because a pooled point may
            // still carry that of its last use.
            if (image) image->SetColor(point >= data->spiritLevel ? kPointEmpty : kPointFull);
        }
    }
    Image* glow = GetImgVessantShining();
    if (!skill || !glow) return;
    glow->GetGameObject()->SetActive(false);
    Tweens::KillByTarget(glow);
    // The pulse starts from the alpha the image has, so zero here lets it swing over the full
    // range.
    SetAlpha(*glow, 0.0f);
    const Data::ISkillInfo* info = skill->GetInfo();
    // The glow comes back only when the skill reports no execution error and the record is angry;
    // otherwise it stays inactive and transparent.
    if (info && info->CanExecute(false) == Data::ActionErrorConfig::ERROR::NONE && data->IsAngry()) {
        glow->GetGameObject()->SetActive(true);
        Pulse(*glow);
    }
}

} // namespace Cindral::Dungeon::UI
