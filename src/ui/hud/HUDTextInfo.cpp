/*
 * Runs six independent text lines and two marks on one panel. LoadFields stores child paths, and
 * Awake resolves them through Find into weak handles, along with each background's template width
 * and the pivot's resting place. After that SetLine writes a text and fits its background,
 * ShowLine animates the background's scale on the line's own sequence, and HideLine switches it
 * off. Handles may be empty, so methods test them before use. Killing a timed sequence can run its
 * hide callback, which decides the order of several steps below.
 */
#include "ui/hud/HUDTextInfo.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDMissingParts.h"

#include <algorithm>
#include <string_view>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

struct LineFields {
    std::string_view background;
    std::string_view text;
};

// Indexed by LINE, so the rows must keep the enum's order: row 3 is LINE_PHYSICAL, row 4
// LINE_ENERGY and row 5 LINE_HEALTH.
constexpr std::array<LineFields, HUDTextInfo::LINE_COUNT> LINE_FIELDS{{
    {"bgLine1", "line1"},
    {"bgLine2", "line2"},
    {"bgLine3", "line3"},
    {"bgLineDamagePhysical", "lineDamagePhysical"},
    {"bgLineDamageEnergy", "lineDamageEnergy"},
    {"bgLineDamageHealth", "lineDamageHealth"},
}};

// The room left on each side of a line's text inside its background.
constexpr float TEXT_MARGIN = 10.0f;

// Accepts null, so callers can pass a handle's content without testing it.
void Activate(GameObject* object, bool value)
{
    if (object) object->SetActive(value);
}

} // namespace

void HUDTextInfo::LoadFields(const FieldReader& fields)
{
    pivotPath = fields.GetString("pivot", pivotPath);
    for (int i = 0; i < LINE_COUNT; ++i) {
        lines[i].backgroundPath = fields.GetString(LINE_FIELDS[i].background, lines[i].backgroundPath);
        lines[i].textPath = fields.GetString(LINE_FIELDS[i].text, lines[i].textPath);
    }
    deathPath = fields.GetString("containerDeath", deathPath);
    friendlyFirePath = fields.GetString("containerFriendlyFire", friendlyFirePath);
}

void HUDTextInfo::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "pivot", pivotPath);
    for (int i = 0; i < LINE_COUNT; ++i) {
        ChildPath::CheckObject(fields, owner, LINE_FIELDS[i].background, lines[i].backgroundPath);
        ChildPath::Check<Label>(fields, owner, LINE_FIELDS[i].text, lines[i].textPath, "label");
    }
    ChildPath::CheckObject(fields, owner, "containerDeath", deathPath);
    ChildPath::CheckObject(fields, owner, "containerFriendlyFire", friendlyFirePath);
}

void HUDTextInfo::Awake()
{
    Find();
    // A SetLine call made earlier has already hidden the panel and set isInit, so it is not hidden
    // a second time.
    if (!isInit) Hide();
}

void HUDTextInfo::Find()
{
    const GameObject& owner = *GetGameObject();
    HUDMissingParts missing;
    pivot = ChildPath::FindObject(owner, pivotPath);
    missing.Note(pivot.Get() != nullptr, "pivot");
    for (int i = 0; i < LINE_COUNT; ++i) {
        lines[i].background = ChildPath::FindObject(owner, lines[i].backgroundPath);
        lines[i].text = ChildPath::Find<Label>(owner, lines[i].textPath);
        const RectTransform* rect = lines[i].background ? lines[i].background->GetComponent<RectTransform>() : nullptr;
        // Measured while the background still has its template size: FitBackground cannot have
        // widened it yet, because SetLine stops early until the label handle is set just above.
        // Reading it later could take a widened size as the minimum, and the line would not get
        // narrower again.
        lines[i].baseWidth = rect ? rect->Rect().Size().x : 0.0f;
        missing.Note(lines[i].background.Get() != nullptr, LINE_FIELDS[i].background);
        missing.Note(lines[i].text.Get() != nullptr, LINE_FIELDS[i].text);
    }
    // The marks are optional: a panel without them simply never shows them.
    containerDeath = ChildPath::FindObject(owner, deathPath);
    containerFriendlyFire = ChildPath::FindObject(owner, friendlyFirePath);
    missing.Report("HUDTextInfo", owner);
    if (GameObject* held = pivot.Get()) basePivotPosition = held->GetTransform().LocalPosition();
}

void HUDTextInfo::Initialize()
{
    Hide();
    // Replaces the position recorded by Find. Call this while the pivot rests at its base; after
    // SetBasePosition(false) it would record the origin instead.
    if (GameObject* held = pivot.Get()) basePivotPosition = held->GetTransform().LocalPosition();
}

void HUDTextInfo::OnDestroy()
{
    // Set before the kills, because a timed sequence's kill callback checks this flag and must not
    // hide lines on a panel being torn down.
    destroyed = true;
    for (Line& line : lines) {
        if (line.sequence) line.sequence->Kill();
        line.sequence.reset();
    }
}

void HUDTextInfo::SetLine(LINE index, const std::string& text, Color color)
{
    // Only the first write clears the panel; later writes leave lines that are already showing as
    // they are.
    if (!isInit) Hide();
    isInit = true;
    Label* label = lines[index].text.Get();
    if (!label) return;
    label->SetRichText(text);
    label->SetColor(color);
    // Comes after SetRichText because the width is measured from the label's new text.
    FitBackground(lines[index]);
}

// The background keeps the template's width and grows past it when its text is longer, so no
// line runs out of its panel.
void HUDTextInfo::FitBackground(Line& line)
{
    GameObject* background = line.background.Get();
    const Label* label = line.text.Get();
    RectTransform* rect = background ? background->GetComponent<RectTransform>() : nullptr;
    if (!rect || !label) return;
    // With a template width of 120, a text of 130 wants 130 + 20 = 150 and the background grows to
    // 150; a text of 80 wants 100, so it stays at 120. Because the template width is the floor, a
    // short text after a long one brings the background back.
    const float wanted = label->PreferredSize(0) + 2.0f * TEXT_MARGIN;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::max(line.baseWidth, wanted));
}

void HUDTextInfo::ShowLine(LINE index, float duration)
{
    Line& line = lines[index];
    // Has to come before the background is activated: killing a timed sequence can run its hide
    // callback, which would switch the line off again.
    if (line.sequence) line.sequence->Kill();
    GameObject* background = line.background.Get();
    if (!background) return;
    Transform& transform = background->GetTransform();
    Tweens::KillByTarget(&transform);
    background->SetActive(true);
    // A line whose last show kept it up has no hide of its own: it restarts from nothing too.
    transform.SetLocalScale(glm::vec3(0.0f));
    auto sequence = Tweens::NewSequence();
    auto grow = Tweens::Scale(transform, 1.0f, POP_SECONDS);
    grow->SetEase(Ease::OutBack);
    sequence->Append(grow);
    // A duration of 2 takes 0.25 + 2 + 0.25 = 2.5 s in all, and 0 shrinks the line as soon as it
    // has popped in.
    if (duration > -1.0f) {
        auto shrink = Tweens::Scale(transform, 0.0f, POP_SECONDS);
        shrink->SetEase(Ease::OutSine);
        sequence->AppendInterval(duration).Append(shrink);
        // The weak handle covers a panel that no longer exists, the destroyed flag one that is
        // still reachable during its teardown. The line is captured by index, so no reference into
        // the panel is held.
        const auto hide = [self = ObjectRef<HUDTextInfo>(this), index] {
            HUDTextInfo* panel = self.Get();
            if (panel && !panel->destroyed) panel->HideLine(index);
        };
        // Registered for both endings, so a line cut short goes off like one that ran out.
        // HideLine gives the same result when run twice.
        sequence->OnComplete(hide);
        sequence->OnKill(hide);
    }
    sequence->SetTarget(background);
    line.sequence = sequence;
    sequence->Play();
}

bool HUDTextInfo::UpdateLine(LINE index) const
{
    const std::shared_ptr<Tween>& sequence = lines[index].sequence;
    // A line that was never shown counts as finished. So does one kept up with -1 once its pop-in
    // is over, which is why Hide switches it off although it is still visible.
    if (!sequence || !sequence->IsPlaying()) return true;
    return sequence->IsComplete();
}

void HUDTextInfo::HideLine(LINE index)
{
    GameObject* background = lines[index].background.Get();
    if (!background) return;
    // The sequence is left alone, since its own callbacks call this method; ForceHide does the
    // killing separately.
    background->SetActive(false);
    background->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

const std::string& HUDTextInfo::Text(LINE index) const
{
    // Static, so the returned reference stays valid when there is no label.
    static const std::string none;
    const Label* label = lines[index].text.Get();
    return label ? label->Text() : none;
}

Color HUDTextInfo::LineColor(LINE index) const
{
    const Label* label = lines[index].text.Get();
    return label ? label->GetColor() : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void HUDTextInfo::SetDead(bool value) { Activate(containerDeath.Get(), value); }

void HUDTextInfo::SetFriendlyFire(bool value) { Activate(containerFriendlyFire.Get(), value); }

void HUDTextInfo::SetBasePosition(bool value)
{
    if (GameObject* held = pivot.Get()) {
        const glm::vec3 placed = value ? basePivotPosition : glm::vec3(0.0f);
        held->GetTransform().SetLocalPosition(placed);
        // A laid-out pivot is put back at its anchored position by the next layout: move that too.
        if (auto* rect = held->GetComponent<RectTransform>()) rect->SetAnchoredPosition3D(placed);
    }
}

void HUDTextInfo::Hide()
{
    for (int i = 0; i < LINE_COUNT; ++i) {
        // A timed line that is still running is left to end through its own hide callback.
        if (UpdateLine(static_cast<LINE>(i))) Activate(lines[i].background.Get(), false);
    }
    SetDead(false);
    SetFriendlyFire(false);
    for (Line& line : lines) {
        // Fills only empty slots; replacing a running sequence would lose the handle needed to
        // kill it.
        if (!line.sequence) line.sequence = Tweens::Empty();
        if (GameObject* background = line.background.Get()) background->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
}

void HUDTextInfo::ForceHide()
{
    for (Line& line : lines) {
        // All kills come before the hiding, so no sequence can scale a background up again
        // afterwards.
        if (line.sequence) line.sequence->Kill();
    }
    // Lines kept up with -1 have no hide callback, so killing their sequence is not enough to
    // switch them off.
    for (LINE index : {LINE_1, LINE_2, LINE_3, LINE_ENERGY, LINE_PHYSICAL, LINE_HEALTH}) HideLine(index);
    SetDead(false);
    SetFriendlyFire(false);
}

} // namespace Cindral::Dungeon::UI
