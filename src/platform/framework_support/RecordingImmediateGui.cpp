/*
 * Stands in for a real GUI by appending a Call for each drawing request and answering controls
 * from the scripted sets. State passed in comes back unchanged unless a toggle is scripted to
 * flip, so a caller's loop behaves as if the user did nothing. All recording goes through Record,
 * which bounds the list.
 */
#include "platform/framework_support/RecordingImmediateGui.h"

#include "platform/framework_support/GuiTexture.h"

namespace Brasswick::Engine {

namespace {
IImmediateGui* current = nullptr;
}

IImmediateGui& IImmediateGui::Current()
{
    static RecordingImmediateGui headless;
    return current ? *current : headless;
}

void IImmediateGui::SetCurrent(IImmediateGui* gui) { current = gui; }

GuiRect RecordingImmediateGui::Window(int id, const GuiRect& rect, const std::function<void(int)>& content,
                                      std::string_view title)
{
    // Recorded before content runs, so in the list a window comes ahead of the controls drawn
    // inside it.
    Record({"Window", std::string(title), std::to_string(id), rect, {}});
    if (content) content(id);
    return rect;
}

void RecordingImmediateGui::DragWindow(const GuiRect& handle) { Record({"DragWindow", "", "", handle, {}}); }

glm::vec2 RecordingImmediateGui::BeginScrollView(glm::vec2 position)
{
    Record({"BeginScrollView", "", "", {}, {}});
    return position;
}

void RecordingImmediateGui::EndScrollView() { Record({"EndScrollView", "", "", {}, {}}); }

std::string RecordingImmediateGui::TextArea(std::string_view text)
{
    Record({"TextArea", std::string(text), "", {}, {}});
    return std::string(text);
}

void RecordingImmediateGui::BeginHorizontal() { Record({"BeginHorizontal", "", "", {}, {}}); }

void RecordingImmediateGui::EndHorizontal() { Record({"EndHorizontal", "", "", {}, {}}); }

bool RecordingImmediateGui::Button(const GuiContent& content)
{
    Record({"Button", content.text, content.tooltip, {}, {}});
    // erase returns how many entries it removed, so the first button with this text uses up the
    // press and a second one with the same text in that pass reads false.
    return pressed.erase(content.text) > 0;
}

bool RecordingImmediateGui::Toggle(bool value, const GuiContent& content)
{
    Record({"Toggle", content.text, value ? "on" : "off", {}, {}});
    return flipped.erase(content.text) > 0 ? !value : value;
}

void RecordingImmediateGui::SetColor(const Color& color) { Record({"SetColor", "", "", {}, color}); }

void RecordingImmediateGui::SetContentColor(const Color& color)
{
    Record({"SetContentColor", "", "", {}, color});
}

void RecordingImmediateGui::DrawTexture(const GuiRect& rect, const GuiTexture& texture)
{
    Record({"DrawTexture", texture.name, "", rect, {}});
}

void RecordingImmediateGui::Record(Call call)
{
    // On reaching 4096 calls the oldest 2048 go, so indexes into the list do not stay valid across
    // a long run.
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin(), calls.begin() + kMaxCalls / 2);
    calls.push_back(std::move(call));
}

// Returns copies in recorded order, which later trimming of the list cannot touch.
std::vector<RecordingImmediateGui::Call> RecordingImmediateGui::Of(std::string_view what) const
{
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.what == what) found.push_back(call);
    }
    return found;
}

} // namespace Brasswick::Engine
