/*
 * Types a text into a label and an optional shadow label, then keeps swapping one random character
 * for a digit. Show(text) starts a counter tween whose callback writes the prefix typed so far and
 * stores it in currentLabel. Update builds each flicker from currentLabel, not from what the label
 * shows, so flickers do not pile up. The tween's callback captures this, which is why Hide,
 * OnDestroy and a new Show(text) kill the running one. The labels are looked up at each use and
 * may be missing.
 */
#include "ui/mission/UIText.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"


namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// The byte offsets where each UTF-8 character of the text starts.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx, so the mask turns them into 0x80 and they
        // are skipped. "aéb" is the bytes 61 C3 A9 62 and gives the offsets 0, 1 and 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

// The first `count` characters of the text; rich-text tags come whole and count for none.
std::string Typed(const std::string& text, int count)
{
    std::string typed;
    int shown = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Tags are copied before the count is tested, so a tag right after the last counted
        // character still comes along. For "<b>ab</b>" a count of 1 gives "<b>a" and a count of 2
        // gives the whole text. A '<' with no '>' after it is typed as an ordinary character.
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                typed.append(text, i, close + 1 - i);
                i = close + 1;
                continue;
            }
        }
        if (shown >= count) break;
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        typed.append(text, i, next - i);
        i = next;
        ++shown;
    }
    return typed;
}

// Has to count exactly as Typed does, since the result is the end value of the typing tween: a
// lower number would leave the text cut short. "<b>ab</b>" counts 2.
int VisibleCount(const std::string& text)
{
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
        ++i;
    }
    return count;
}

} // namespace

UIText::UIText() = default;
UIText::~UIText() = default;

void UIText::LoadFields(const FieldReader& fields)
{
    labelPath = fields.GetString("label", labelPath);
    labelShadowPath = fields.GetString("labelShadow", labelShadowPath);
    glitchFrequencyOffset = fields.GetFloat("glitchFrequencyOffset", glitchFrequencyOffset);
    canGlitch = fields.GetBool("canGlitch", canGlitch);
    // Without the field, the descriptions already held are kept.
    if (fields.Has("descriptions")) descriptions = fields.GetStringList("descriptions");
}

void UIText::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "label", labelPath, "label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "labelShadow", labelShadowPath, "label");
}

Label* UIText::GetLabel() const
{
    return labelPath.empty() ? GetGameObject()->GetComponent<Label>() : ChildPath::Find<Label>(*GetGameObject(), labelPath);
}

Label* UIText::GetLabelShadow() const
{
    return ChildPath::Find<Label>(*GetGameObject(), labelShadowPath);
}

void UIText::SetBoth(std::string_view text) const
{
    if (Label* label = GetLabel()) label->SetRichText(text);
    if (Label* shadow = GetLabelShadow()) shadow->SetRichText(text);
}

void UIText::KillTyping()
{
    if (typing) {
        // The member is emptied before Kill, so anything Kill sets off finds no running tween
        // here.
        auto running = std::move(typing);
        running->Kill();
    }
}

void UIText::Show()
{
    GetGameObject()->SetActive(true);
}

void UIText::Show(std::string_view text)
{
    GetGameObject()->SetActive(true);
    // The old tween has to stop before currentLabel is cleared, or its next step would write the
    // old text back.
    KillTyping();
    currentLabel.clear();
    SetBoth("");
    if (!GetLabel()) {
        Log::Warning("[UIText] '" + GetGameObject()->Name() + "' has no label; \"" + std::string(text) +
                     "\" is not shown");
        return;
    }
    const std::string upper = LocalizationManager::ToUpper(text);
    // The callback owns a copy of the upper-cased text, because the view passed in may not outlive
    // this call. The count is taken from that same copy. Four visible characters are typed over
    // 0.5 s after a 0.1 s delay, about 0.125 s each.
    typing = Tweens::Counter(0, VisibleCount(upper), kTypeDuration, [this, upper](int count) {
        const std::string typed = Typed(upper, count);
        if (Label* label = GetLabel()) label->SetRichText(typed);
        currentLabel = typed;
        if (Label* shadow = GetLabelShadow()) shadow->SetRichText(typed);
    });
    typing->SetEase(Ease::Linear).SetDelay(kTypeDelay).SetTarget(this);
}

void UIText::Show(std::string_view text, const Color& color)
{
    Show(text);
    // Only red, green and blue are taken from the colour; the label keeps its own alpha.
    if (Label* label = GetLabel()) label->SetColor({color.r, color.g, color.b, label->GetColor().a});
}

void UIText::Hide()
{
    KillTyping();
    if (Label* label = GetLabel()) label->SetText("");
    GetGameObject()->SetActive(false);
}

std::string UIText::Glitch(std::string_view text)
{
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // Nothing to pick from: an empty text stays empty.
    if (starts.empty()) return std::string(text);
    const std::size_t index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(starts.size())));
    const std::size_t begin = starts[index];
    // The character ends where the next one starts, or at the end of the text for the last one, so
    // a multi-byte character is replaced whole. Index 1 of "aéb" gives begin 1 and end 3, and the
    // result is "a0b" or "a1b".
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
    if (text.substr(begin, end - begin) == " ") return std::string(text);
    std::string result(text.substr(0, begin));
    result += Random::Range(0, 2) == 0 ? "0" : "1";
    result += text.substr(end);
    return result;
}

void UIText::Update()
{
    if (!canGlitch) return;
    currentWait += Time::DeltaTime();
    if (currentWait < glitchFrequencyOffset) return;
    // Reset to zero instead of reduced by the offset, so a long frame causes one flicker and no
    // catching up. With an offset of 0.25 and frames of 0.1 s, the flicker comes on every third
    // frame.
    currentWait = 0.0f;
    SetBoth(Glitch(currentLabel));
}

void UIText::OnDestroy()
{
    KillTyping();
}

void UIText::OnPointerEnter(PointerEventData& /*eventData*/)
{
    if (descriptions.empty()) return;
    UIMouseInfo* tooltip = UIManager::GetUI<UIMouseInfo>();
    if (!tooltip) return;
    // The lines, in opaque white, are handed over before the tooltip is shown.
    for (const std::string& line : descriptions) tooltip->AddLine(line, {1.0f, 1.0f, 1.0f, 1.0f});
    tooltip->Show();
}

void UIText::OnPointerExit(PointerEventData& /*eventData*/)
{
    if (UIMouseInfo* tooltip = UIManager::GetUI<UIMouseInfo>()) tooltip->Hide();
}

} // namespace Cindral::Dungeon::UI
