#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
}

namespace Cindral::Dungeon::UI {

class UIProgressiveFadingText;

// An ending's text panel: hidden until a cue begins it, then faded in with its text shown
// whole, and faded out (then hidden) by the closing cue.
// Scene fields, paths below the panel: "fade" (its canvas group; the panel's own when empty),
// "introText" (its UIProgressiveFadingText).
class UIEndingDialog : public Brasswick::Engine::Component {
public:
    static constexpr float kFade = 2.0f;

    Brasswick::Engine::CanvasGroup* fade = nullptr;
    UIProgressiveFadingText* introText = nullptr;

    void Begin();
    void End();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void FindParts();
    void FadeTo(float alpha, bool hideAtEnd);

    std::string fadePath;
    std::string textPath;
};

} // namespace Cindral::Dungeon::UI
