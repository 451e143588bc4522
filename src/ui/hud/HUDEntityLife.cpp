/*
 * Draws a unit's health, armour and recovery through references to images, labels and objects
 * below the bar. LoadFields takes the child paths, Awake resolves them, and the setters then write
 * through the references, skipping parts that were not found. Refresh feeds the health and armour
 * setters, which end in RefreshUI for the layout. While isRevealed is false those setters draw
 * nothing: armour is still stored but health is not, so a Refresh after Reveal brings the bar up
 * to date. Running tweens are found again by the image or transform they drive.
 */
#include "ui/hud/HUDEntityLife.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDMissingParts.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// Switches a part's whole object on or off. A GameObject is switched itself, a component through
// the object it sits on; a part that was not found is skipped.
template <class T>
void SetShown(const ObjectRef<T>& part, bool value)
{
    if (T* held = part.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            held->SetActive(value);
        } else {
            held->GetGameObject()->SetActive(value);
        }
    }
}

// Moves a part by its RectTransform; a part that is missing or has none stays where it is.
template <class T>
void Anchor(const ObjectRef<T>& part, glm::vec2 position)
{
    T* held = part.Get();
    if (!held) return;
    if (auto* rect = held->GetGameObject()->template GetComponent<RectTransform>()) rect->SetAnchoredPosition(position);
}

void Write(const ObjectRef<Label>& label, const std::string& text)
{
    if (Label* held = label.Get()) held->SetText(text);
}

} // namespace

void HUDEntityLife::LoadFields(const FieldReader& fields)
{
    // The path held so far is passed as the fallback value. The keys must match the content's
    // spelling, "txtArmorPhysic" included, although the image beside it is "imgArmorPhysical".
    const auto read = [&fields](std::string_view name, std::string& path) { path = fields.GetString(name, path); };
    read("containerLife", paths.containerLife);
    read("imgRibbonLife", paths.imgRibbonLife);
    read("imgRibbonArmorPhysical", paths.imgRibbonArmorPhysical);
    read("imgRibbonArmorEnergy", paths.imgRibbonArmorEnergy);
    read("imgRibbonArmorFull", paths.imgRibbonArmorFull);
    read("imgHealthGauge", paths.imgHealthGauge);
    read("txtHealth", paths.txtHealth);
    read("imgArmorPhysical", paths.imgArmorPhysical);
    read("imgArmorEnergy", paths.imgArmorEnergy);
    read("txtArmorPhysic", paths.txtArmorPhysic);
    read("txtArmorEnergy", paths.txtArmorEnergy);
    read("containerRegenerate", paths.containerRegenerate);
    read("imgRegenerateFill", paths.imgRegenerateFill);
    read("txtRegenerate", paths.txtRegenerate);
    disableTween = fields.GetBool("disableTween", disableTween);
}

void HUDEntityLife::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "containerLife", paths.containerLife);
    ChildPath::CheckObject(fields, owner, "containerRegenerate", paths.containerRegenerate);
    // The first pair spells out its type so that the braced list has one element type; the paths
    // are held by reference, not copied.
    for (const auto& [name, path] : {std::pair<std::string_view, const std::string&>{"imgRibbonLife", paths.imgRibbonLife},
                                     {"imgRibbonArmorPhysical", paths.imgRibbonArmorPhysical},
                                     {"imgRibbonArmorEnergy", paths.imgRibbonArmorEnergy},
                                     {"imgRibbonArmorFull", paths.imgRibbonArmorFull},
                                     {"imgHealthGauge", paths.imgHealthGauge},
                                     {"imgArmorPhysical", paths.imgArmorPhysical},
                                     {"imgArmorEnergy", paths.imgArmorEnergy},
                                     {"imgRegenerateFill", paths.imgRegenerateFill}}) {
        ChildPath::Check<Image>(fields, owner, name, path, "image");
    }
    for (const auto& [name, path] : {std::pair<std::string_view, const std::string&>{"txtHealth", paths.txtHealth},
                                     {"txtArmorPhysic", paths.txtArmorPhysic},
                                     {"txtArmorEnergy", paths.txtArmorEnergy},
                                     {"txtRegenerate", paths.txtRegenerate}}) {
        ChildPath::Check<Label>(fields, owner, name, path, "label");
    }
}

// The paths must be loaded by now, since Find reads them to fill every reference the setters use.
void HUDEntityLife::Awake() { Find(); }

void HUDEntityLife::Find()
{
    const GameObject& owner = *GetGameObject();
    HUDMissingParts missing;
    // Each of these three helpers stores what the path led to and notes under the field's name
    // whether it was found, so one report after the last lookup covers all the parts.
    const auto object = [&](ObjectRef<GameObject>& part, const std::string& path, std::string_view field) {
        part = ChildPath::FindObject(owner, path);
        missing.Note(part.Get() != nullptr, field);
    };
    const auto image = [&](ObjectRef<Image>& part, const std::string& path, std::string_view field) {
        part = ChildPath::Find<Image>(owner, path);
        missing.Note(part.Get() != nullptr, field);
    };
    const auto label = [&](ObjectRef<Label>& part, const std::string& path, std::string_view field) {
        part = ChildPath::Find<Label>(owner, path);
        missing.Note(part.Get() != nullptr, field);
    };
    object(containerLife, paths.containerLife, "containerLife");
    image(imgRibbonLife, paths.imgRibbonLife, "imgRibbonLife");
    image(imgRibbonArmorPhysical, paths.imgRibbonArmorPhysical, "imgRibbonArmorPhysical");
    image(imgRibbonArmorEnergy, paths.imgRibbonArmorEnergy, "imgRibbonArmorEnergy");
    image(imgRibbonArmorFull, paths.imgRibbonArmorFull, "imgRibbonArmorFull");
    image(imgHealthGauge, paths.imgHealthGauge, "imgHealthGauge");
    label(txtHealth, paths.txtHealth, "txtHealth");
    image(imgArmorPhysical, paths.imgArmorPhysical, "imgArmorPhysical");
    image(imgArmorEnergy, paths.imgArmorEnergy, "imgArmorEnergy");
    label(txtArmorPhysic, paths.txtArmorPhysic, "txtArmorPhysic");
    label(txtArmorEnergy, paths.txtArmorEnergy, "txtArmorEnergy");
    object(containerRegenerate, paths.containerRegenerate, "containerRegenerate");
    image(imgRegenerateFill, paths.imgRegenerateFill, "imgRegenerateFill");
    label(txtRegenerate, paths.txtRegenerate, "txtRegenerate");
    missing.Report("HUDEntityLife", owner);
}

void HUDEntityLife::Initialize()
{
    Hide();
    // The field starts out false, which would make SetHealth drop its values; from here on they
    // are written.
    isRevealed = true;
}

void HUDEntityLife::Show() { GetGameObject()->SetActive(true); }

void HUDEntityLife::Hide() { GetGameObject()->SetActive(false); }

void HUDEntityLife::ShowNumbers(bool value)
{
    SetShown(txtHealth, value);
    SetShown(txtArmorPhysic, value);
    SetShown(txtArmorEnergy, value);
}

// Only switches parts on and off: the labels come back with the text last written to them, and no
// value is read again.
void HUDEntityLife::Reveal()
{
    isRevealed = true;
    SetShown(containerLife, true);
    ShowNumbers(true);
    SetShown(containerRegenerate, false);
}

void HUDEntityLife::Unreveal()
{
    isRevealed = false;
    SetShown(containerLife, true);
    ShowNumbers(false);
    SetShown(containerRegenerate, false);
}

// Leaves isRevealed as it was, because SetStateNormal reads it to choose the look to go back to.
void HUDEntityLife::SetStateRegenerate()
{
    SetShown(containerLife, false);
    ShowNumbers(false);
    SetShown(containerRegenerate, true);
}

void HUDEntityLife::SetFill(Image* image, float fill)
{
    if (!image) return;
    // Done before the disableTween test too, as a tween still running would overwrite a fill set
    // directly.
    Tweens::KillByTarget(image);
    if (disableTween) {
        image->SetFillAmount(fill);
        return;
    }
    // The tween can outlive the image, so its callbacks go through a reference and check it on
    // each call instead of keeping the raw pointer.
    const ObjectRef<Image> held(image);
    auto tween = Tweens::To<float>(
        [held] { return held.Get() ? held.Get()->FillAmount() : 0.0f; },
        [held](const float& value) {
            if (Image* live = held.Get()) live->SetFillAmount(value);
        },
        fill, GAUGE_SECONDS);
    // Ties the tween to the image so that KillByTarget finds it on the next call; otherwise two
    // tweens would pull one gauge towards different fills.
    tween->SetTarget(image);
}

void HUDEntityLife::SetPercentRegenerate(float current, float total)
{
    // A total of 0 has no progress to show: the gauge keeps its floor.
    const float ratio = total != 0.0f ? current / total : 0.0f;
    // With a total of 4, a current of 1 fills 0.25, 0 fills 0.1 and 5 fills 1.
    SetFill(imgRegenerateFill.Get(), std::clamp(ratio, REGENERATE_FLOOR, 1.0f));
    // A stream prints 3.0 as "3" and 2.5 as "2.5", where std::to_string would give "3.000000".
    std::ostringstream text;
    text << current;
    Write(txtRegenerate, text.str());
}

void HUDEntityLife::SetStateNormal()
{
    SetShown(containerRegenerate, false);
    if (isRevealed) {
        Reveal();
    } else {
        Unreveal();
    }
    Transform& transform = GetGameObject()->GetTransform();
    if (disableTween) {
        transform.SetLocalScale(glm::vec3(restScale));
        return;
    }
    // An earlier pop must end before the scale is zeroed, or both would write it. The new one runs
    // to restScale, not 1, so a bar fitted to a portrait keeps its size; OutBack carries it a
    // little past that before it settles.
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(transform, restScale, POP_SECONDS)->SetEase(Ease::OutBack);
}

// A null unit also leaves the bar untouched. Health goes first, so its layout pass still sees the
// armour of the previous refresh; the last armour setter lays the bar out again with both new
// values.
void HUDEntityLife::Refresh(Entities::INodeDestroyable* unit, bool maxHp)
{
    const Entities::EntityLife* life = unit ? unit->GetLife() : nullptr;
    if (!life) return;
    using TYPE = Entities::EntityLife::TYPE;
    SetHealth(life->Get(TYPE::HEALTH), life->GetMax(TYPE::HEALTH), maxHp);
    SetArmorPhysical(life->Get(TYPE::ARMOR_PHYSICAL));
    SetArmorEnergetic(life->Get(TYPE::ARMOR_ENERGETIC));
}

void HUDEntityLife::SetHealth(int value, int max, bool maxHp)
{
    if (!isRevealed) return;
    Write(txtHealth, maxHp ? std::to_string(value) + "/" + std::to_string(max) : std::to_string(value));
    // A pool without a maximum shows an empty gauge rather than a division by zero.
    const float fill = max != 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
    SetFill(imgHealthGauge.Get(), fill);
    RefreshUI();
}

void HUDEntityLife::SetArmorPhysical(int value)
{
    // Stored ahead of the isRevealed test, so a layout made after a later Reveal uses the current
    // armour.
    currentArmorPhysical = value;
    if (!isRevealed) return;
    Write(txtArmorPhysic, std::to_string(value));
    RefreshUI();
}

void HUDEntityLife::SetArmorEnergetic(int value)
{
    currentArmorEnergy = value;
    if (!isRevealed) return;
    Write(txtArmorEnergy, std::to_string(value));
    RefreshUI();
}

// Switches all ribbons and icons off, then turns on the set for one of four cases, so nothing from
// the previous case stays visible. Physical 3 with energy 0 shows the physical ribbon and its icon
// in the middle, with the health number at height 22; with both at 0 the plain ribbon shows and
// the number drops to 12.
void HUDEntityLife::RefreshUI()
{
    for (const ObjectRef<Image>* part :
         {&imgRibbonLife, &imgRibbonArmorPhysical, &imgRibbonArmorEnergy, &imgRibbonArmorFull, &imgArmorPhysical, &imgArmorEnergy}) {
        SetShown(*part, false);
    }
    Anchor(txtHealth, {0.0f, 22.0f});
    // An armour of 0 or below counts as none.
    const bool physical = currentArmorPhysical >= 1;
    const bool energy = currentArmorEnergy >= 1;
    if (!physical && !energy) {
        SetShown(imgRibbonLife, true);
        Anchor(txtHealth, {0.0f, 12.0f});
    } else if (!physical) {
        SetShown(imgRibbonArmorEnergy, true);
        SetShown(imgArmorEnergy, true);
        // A lone icon is centred again because the case with both armours may have left it 15 to
        // the side.
        Anchor(imgArmorEnergy, {0.0f, 0.0f});
    } else if (!energy) {
        SetShown(imgRibbonArmorPhysical, true);
        SetShown(imgArmorPhysical, true);
        Anchor(imgArmorPhysical, {0.0f, 0.0f});
    } else {
        SetShown(imgRibbonArmorFull, true);
        SetShown(imgArmorPhysical, true);
        SetShown(imgArmorEnergy, true);
        Anchor(imgArmorPhysical, {-15.0f, 0.0f});
        Anchor(imgArmorEnergy, {15.0f, 0.0f});
    }
}

} // namespace Cindral::Dungeon::UI
