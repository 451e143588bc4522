/*
 * Turns cursor changes into lines of text, and serves one shared recorder while no backend is set.
 */
#include "platform/framework_support/RecordingCursorControl.h"

#include "platform/framework_support/GuiTexture.h"

namespace Brasswick::Engine {

namespace {
ICursorControl* current = nullptr;

std::string Number(float value)
{
    // std::to_string writes six decimals: 12.5 comes as "12.500000" and is cut to "12.5", while 3
    // goes from "3.000000" through "3." to "3".
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
} // namespace

ICursorControl& ICursorControl::Current()
{
    static RecordingCursorControl headless;
    return current ? *current : headless;
}

void ICursorControl::SetCurrent(ICursorControl* cursor) { current = cursor; }

void RecordingCursorControl::SetCursor(const GuiTexture* texture, glm::vec2 hotspot, CursorMode mode)
{
    // Dropping the older half at once means the remaining entries are shifted rarely, not on every
    // change.
    if (changes.size() >= kMaxChanges) changes.erase(changes.begin(), changes.begin() + kMaxChanges / 2);
    changes.push_back((texture ? texture->name : std::string("null")) + " " + Number(hotspot.x) + "," +
                      Number(hotspot.y) + (mode == CursorMode::Auto ? " Auto" : " ForceSoftware"));
}

} // namespace Brasswick::Engine
