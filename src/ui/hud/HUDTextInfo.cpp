#include "ui/hud/HUDTextInfo.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::GameObject;

constexpr std::string_view PIVOT = "Pivot";
constexpr std::array<std::string_view, HUDTextInfo::LINE_COUNT> LINE_PATHS{
    "Pivot/Line1", "Pivot/Line2", "Pivot/Line3", "Pivot/LinePhysical", "Pivot/LineEnergy", "Pivot/LineHealth"};
constexpr std::string_view DEAD = "Pivot/Dead";
constexpr std::string_view FRIENDLY_FIRE = "Pivot/FriendlyFire";

void Activate(GameObject* object, bool value)
{
    if (object) object->SetActive(value);
}

} // namespace

void HUDTextInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    basePosition = fields.GetVec3("basePosition", basePosition);
}

void HUDTextInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    std::vector<std::string_view> paths{PIVOT, DEAD, FRIENDLY_FIRE};
    paths.insert(paths.end(), LINE_PATHS.begin(), LINE_PATHS.end());
    for (std::string_view path : paths) {
        if (!GetGameObject()->FindChild(path)) {
            fields.Fail("basePosition", "the panel has no child object \"" + std::string(path) + "\"");
        }
    }
}

void HUDTextInfo::Awake() { Find(); }

void HUDTextInfo::Find()
{
    GameObject* root = GetGameObject();
    pivot = root->FindChild(PIVOT);
    for (int i = 0; i < LINE_COUNT; ++i) lines[i].object = root->FindChild(LINE_PATHS[i]);
    dead = root->FindChild(DEAD);
    friendlyFire = root->FindChild(FRIENDLY_FIRE);
}

void HUDTextInfo::OnDestroy()
{
    for (Line& line : lines) {
        if (line.sequence) line.sequence->Kill();
        line.sequence.reset();
    }
}

void HUDTextInfo::Set(LINE line, const std::string& text, Brasswick::Engine::Color color)
{
    lines[line].text = text;
    lines[line].color = color;
}

void HUDTextInfo::Show(LINE index, float duration)
{
    Line& line = lines[index];
    if (line.sequence) line.sequence->Kill();
    line.sequence.reset();
    GameObject* object = line.object.Get();
    if (!object) return;
    object->SetActive(true);
    Brasswick::Engine::Transform& transform = object->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    auto sequence = Brasswick::Engine::Tweens::NewSequence();
    auto grow = Brasswick::Engine::Tweens::Scale(transform, 1.0f, POP_SECONDS);
    grow->SetEase(Brasswick::Engine::Ease::OutBack);
    sequence->Append(grow);
    if (duration > -1.0f) {
        auto shrink = Brasswick::Engine::Tweens::Scale(transform, 0.0f, POP_SECONDS);
        shrink->SetEase(Brasswick::Engine::Ease::OutSine);
        sequence->AppendInterval(duration).Append(shrink);
        sequence->AppendCallback([handle = line.object] { Activate(handle.Get(), false); });
    }
    sequence->SetTarget(object);
    line.sequence = sequence;
}

void HUDTextInfo::SetDead(bool value) { Activate(dead.Get(), value); }

void HUDTextInfo::SetFriendlyFire(bool value) { Activate(friendlyFire.Get(), value); }

void HUDTextInfo::SetBasePosition(bool value)
{
    if (GameObject* object = pivot.Get()) object->GetTransform().SetLocalPosition(value ? basePosition : glm::vec3(0.0f));
}

void HUDTextInfo::Hide()
{
    for (Line& line : lines) {
        GameObject* object = line.object.Get();
        if (!object) continue;
        if (!line.sequence || !line.sequence->IsActive()) object->SetActive(false);
        object->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    SetDead(false);
    SetFriendlyFire(false);
}

void HUDTextInfo::ForceHide()
{
    for (Line& line : lines) {
        if (line.sequence) line.sequence->Kill();
        line.sequence.reset();
        Activate(line.object.Get(), false);
    }
    SetDead(false);
    SetFriendlyFire(false);
}

} // namespace Cindral::Dungeon::UI
