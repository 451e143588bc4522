#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Label;
class Tween;
}

namespace Cindral::Dungeon::UI {

// A label that types its text in upper case and then flickers: every glitchFrequencyOffset
// seconds one character of the text shown (not a space) turns into a "0" or a "1", the rest
// being the text typed so far. Hovering it shows its descriptions in the cursor tooltip.
// Scene fields: "label", "labelShadow" (paths of the labels below the object; empty label:
// the object's own; no shadow: none), "glitchFrequencyOffset", "canGlitch", "descriptions".
class UIText : public Brasswick::Engine::Component,
               public Brasswick::Engine::IPointerEnterHandler,
               public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kTypeDelay = 0.1f;
    static constexpr float kTypeDuration = 0.5f;

    UIText();
    ~UIText() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Show();
    void Show(std::string_view text);
    void Show(std::string_view text, const Brasswick::Engine::Color& color);
    void Hide();
    void SetDescription(std::vector<std::string> lines) { descriptions = std::move(lines); }

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Label* GetLabel() const;
    Brasswick::Engine::Label* GetLabelShadow() const;

    // The text being shown, without its flicker.
    std::string currentLabel;
    // Seconds since the last flicker.
    float currentWait = 0.0f;
    float glitchFrequencyOffset = 0.25f;
    bool canGlitch = true;
    std::vector<std::string> descriptions;

    // `text` with at most one character, picked at random among all, turned into "0" or "1"
    // (a picked space stays); an empty text stays empty.
    static std::string Glitch(std::string_view text);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetBoth(std::string_view text) const;
    void KillTyping();

    std::string labelPath;
    std::string labelShadowPath;
    std::shared_ptr<Brasswick::Engine::Tween> typing;
};

} // namespace Cindral::Dungeon::UI
