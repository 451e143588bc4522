#pragma once

#include "blackbox/Step.h"
#include "timelines/StepSubjectMissing.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Timelines {

// Base of the steps that call mission screens (UIManager::GetUI) when they start. Done in the
// frame they start; when a screen they need is missing, one error names the step and the
// screen, nothing is called on it and the step is done on its next frame, so the lane goes on.
//
//   if (auto* bar = Found(UI::UIManager::GetUI<UI::UIControl>(), "UIControl")) bar->Show();
//
// Steps built on another base keep a StepSubjectMissing of their own and report through
// ReportMissingScreen.
class StepUIElement : public Blackbox::Steps::Step {
protected:
    // The screen itself, or null after the error.
    template <class T>
    T* Found(T* screen, std::string_view typeName)
    {
        if (!screen) Missing(typeName);
        return screen;
    }
    void Missing(std::string_view typeName);
    bool IsMissing() const { return missing.IsReported(); }

    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

// The one error of a step that finds no screen of the type: "screen <type>".
void ReportMissingScreen(StepSubjectMissing& missing, const Blackbox::Steps::Step& step, std::string_view typeName);

} // namespace Cindral::Dungeon::Timelines
