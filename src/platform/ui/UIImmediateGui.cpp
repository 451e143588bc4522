/*
 * Turns immediate-mode control calls into draw-list items between Begin and End. A stack of flows
 * carries the layout: Window, BeginScrollView and BeginHorizontal push one, Place cuts each
 * control's box from the top one, and Item copies its clip. Box and Text then append to the
 * frame's UI list in call order, so a control's background has to be issued before its label.
 * Rectangles from callers have y down and pass through ToScreen once; boxes in the flows have y
 * up.
 */
#include "platform/ui/UIImmediateGui.h"

#include "platform/core/Application.h"
#include "platform/framework_support/GuiTexture.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/IUIInputSource.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UIFont.h"
#include "platform/window/Screen.h"

#include <utility>
#include <algorithm>

namespace Brasswick::Engine {

namespace {

constexpr float kPad = 4.0f;
constexpr float kTitle = 20.0f;

// Builds two triangles, ll-ul-ur and ll-ur-lr. The uv is u0, v0 (top), u1, v1 (bottom), so with
// {0, 0, 1, 1} the lower-left corner gets (0, 1) and the upper-left (0, 0).
DrawList::UiBatch Quad(std::shared_ptr<const Texture> texture, const UIRect& r, glm::vec4 uv, Color32 c)
{
    DrawList::UiBatch batch;
    batch.texture = std::move(texture);
    const DrawList::UiVertex ll{{r.x, r.y}, {uv.x, uv.w}, c}, ul{{r.x, r.y + r.height}, {uv.x, uv.y}, c},
        ur{{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, c}, lr{{r.x + r.width, r.y}, {uv.z, uv.w}, c};
    batch.vertices = {ll, ul, ur, ll, ur, lr};
    return batch;
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

// Both arguments are kept as plain pointers and must outlive the pass. Tints return to white here,
// so a colour set in one pass does not leak into the next; drag state and the last pointer
// position carry over.
void UIImmediateGui::Begin(DrawList& target, const IUIInputSource* source)
{
    frame = &target;
    input = source;
    flows.clear();
    tooltip.clear();
    tint = contentTint = {1, 1, 1, 1};
}

void UIImmediateGui::End()
{
    // Drawn last so the tooltip lies over the controls. With the pointer at y 100 the box spans 74
    // to 96, just below it.
    if (!tooltip.empty() && input) {
        const glm::vec2 p = input->PointerPosition();
        const UIRect box{p.x + 12.0f, p.y - kLineHeight - 4.0f, TextWidth(tooltip) + 2 * kPad, kLineHeight};
        Box("GuiTooltip", box, {0.1f, 0.1f, 0.1f, 0.9f}, tooltip);
        Text("GuiTooltipText", {box.x + kPad, box.y, box.width, box.height}, tooltip, false);
    }
    // Saved after the controls have run, so DragWindow in the next pass measures the movement
    // since this one.
    if (input) lastPointer = input->PointerPosition();
    frame = nullptr;
}

float UIImmediateGui::ScreenWidth() const { return static_cast<float>(Screen::Width()); }
float UIImmediateGui::ScreenHeight() const { return static_cast<float>(Screen::Height()); }

// Flips the vertical axis: on a 600 high screen, y 10 with height 100 becomes a bottom edge at
// 490.
UIRect UIImmediateGui::ToScreen(const GuiRect& r) const { return {r.x, ScreenHeight() - r.y - r.height, r.width, r.height}; }

// The clip test keeps a control that is scrolled out of view from reacting. Checking the top flow
// is enough, because BeginScrollView intersects its clip with the outer one and BeginHorizontal
// copies it.
bool UIImmediateGui::Hovered(const UIRect& rect) const
{
    if (!input) return false;
    const glm::vec2 p = input->PointerPosition();
    const Flow* flow = flows.empty() ? nullptr : &flows.back();
    return rect.Contains(p) && (!flow || !flow->clipped || flow->clip.Contains(p));
}

// Sums the glyph advances as one unwrapped line, using the font and size that Text draws with so
// boxes fit their labels.
float UIImmediateGui::TextWidth(std::string_view text) const
{
    auto font = UIFont::Get("DejaVuSans", kFontSize);
    float width = 0.0f;
    for (const auto& e : RichText::Parse(text, false, {})) width += font->GetGlyph(e.codepoint).advance;
    return width;
}

// Fills in everything but the batches; the caller adds those and pushes the item. Outside a window
// the id is -1, giving the path "gui/-1".
DrawList::UiItem UIImmediateGui::Item(const std::string& kind, const UIRect& rect, const Color& color,
                                      std::string text) const
{
    DrawList::UiItem item;
    item.objectPath = "gui/" + std::to_string(windowId);
    item.kind = kind;
    item.screenRect = {rect.x, rect.y, rect.width, rect.height};
    item.color = color;
    item.text = std::move(text);
    if (!flows.empty() && flows.back().clipped) {
        item.clipped = true;
        item.clip = {flows.back().clip.x, flows.back().clip.y, flows.back().clip.width, flows.back().clip.height};
    }
    return item;
}

void UIImmediateGui::Box(const std::string& kind, const UIRect& rect, const Color& color, const std::string& text)
{
    if (!frame) return;
    DrawList::UiItem item = Item(kind, rect, color, text);
    item.batches.push_back(Quad(nullptr, rect, {0, 0, 1, 1}, Color32::From(color)));
    frame->ui.push_back(std::move(item));
}

// Wrapped text starts at the top of the rectangle, while a single line is centred vertically. All
// visible glyphs go into one batch because they share the font's atlas.
void UIImmediateGui::Text(const std::string& kind, const UIRect& rect, std::string_view text, bool wrap)
{
    if (!frame) return;
    auto font = UIFont::Get("DejaVuSans", kFontSize);
    const Color color = Times(contentTint, {0.92f, 0.92f, 0.92f, 1.0f});
    // Outside text (log lines) is never markup here.
    const auto laid = TextGenerator::Generate(RichText::Parse(text, false, color), *font, rect,
                                              wrap ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft, wrap);
    DrawList::UiItem item = Item(kind, rect, color, std::string(text));
    DrawList::UiBatch batch;
    batch.texture = font->Atlas();
    for (const TextCharacter& c : laid.characters) {
        if (!c.visible) continue;
        // Only the vertices are taken from this quad, so its texture stays null; the batch already
        // holds the atlas.
        auto quad = Quad(nullptr, c.rect, c.uv, c.colors[0]);
        batch.vertices.insert(batch.vertices.end(), quad.vertices.begin(), quad.vertices.end());
    }
    item.batches.push_back(std::move(batch));
    frame->ui.push_back(std::move(item));
}

// Gives controls used outside a window a flow covering the whole screen.
void UIImmediateGui::EnsureFlow()
{
    if (!flows.empty()) return;
    Flow root;
    root.area = {0.0f, 0.0f, ScreenWidth(), ScreenHeight()};
    flows.push_back(root);
}

// Returns the box and advances the cursor, so each call consumes space. In an area at y 0 with
// height 200 and cursorTop 26, a 22 high control gets y 152 and moves cursorTop to 52. Scroll is
// added to the top edge, which shifts content upwards.
UIRect UIImmediateGui::Place(float width, float height)
{
    EnsureFlow();
    Flow& f = flows.back();
    const float top = f.area.y + f.area.height - f.cursorTop + f.scroll;
    UIRect box;
    if (f.horizontal) {
        box = {f.area.x + f.cursorX, top - height, width, height};
        f.cursorX += width + kPad;
        f.rowHeight = std::max(f.rowHeight, height);
    } else {
        box = {f.area.x, top - height, width > 0.0f ? width : f.area.width, height};
        f.cursorTop += height + kPad;
        f.contentHeight = f.cursorTop;
    }
    return box;
}

// Draws at the given rectangle, then returns windowRect, which DragWindow may have moved during
// content; the caller must pass the result back next time for the drag to show. A 300 by 200
// window leaves a 292 by 172 area for controls. Content must close the groups it opens, since one
// flow is popped afterwards.
GuiRect UIImmediateGui::Window(int id, const GuiRect& rect, const std::function<void(int)>& content,
                               std::string_view title)
{
    windowId = id;
    windowRect = rect;
    const UIRect screen = ToScreen(rect);
    Box("GuiWindow", screen, Times(tint, {0.15f, 0.16f, 0.2f, 0.92f}), std::string(title));
    Text("GuiTitle", {screen.x + kPad, screen.y + screen.height - kTitle, screen.width, kTitle}, title, false);
    Flow flow;
    flow.area = {screen.x + kPad, screen.y + kPad, screen.width - 2 * kPad, screen.height - kTitle - 2 * kPad};
    flows.push_back(flow);
    if (content) content(id);
    flows.pop_back();
    const GuiRect moved = windowRect;
    windowId = -1;
    return moved;
}

// Works only inside Window's content. The handle is relative to the window's top-left corner. A
// press inside it starts the drag, which then lasts until the button is released, even if the
// pointer leaves the handle.
void UIImmediateGui::DragWindow(const GuiRect& handle)
{
    if (!input || windowId < 0) return;
    const UIRect box = ToScreen({windowRect.x + handle.x, windowRect.y + handle.y, handle.width, handle.height});
    bool& drag = dragging[windowId];
    if (input->ButtonDown(0) && box.Contains(input->PointerPosition())) drag = true;
    if (!input->ButtonHeld(0)) drag = false;
    if (drag) {
        const glm::vec2 delta = input->PointerPosition() - lastPointer;
        windowRect.x += delta.x;
        // The pointer has y up and the window y down, hence the minus: a pointer moving from 300
        // to 280 adds 20 to y.
        windowRect.y -= delta.y;
    }
}

// No scroll offset is stored between passes, so the caller must hand the returned position back.
// From 50, a wheel delta of 1 gives 20, and another stops at 0.
glm::vec2 UIImmediateGui::BeginScrollView(glm::vec2 position)
{
    EnsureFlow();
    Flow& outer = flows.back();
    const float top = outer.area.y + outer.area.height - outer.cursorTop;
    Flow inner;
    inner.area = {outer.area.x, outer.area.y, outer.area.width, top - outer.area.y};
    // Marks the outer flow as full. This must happen before the push below, which can reallocate
    // flows and invalidate the reference.
    outer.cursorTop = outer.area.height;
    inner.clipped = true;
    inner.clip = outer.clipped ? outer.clip.Intersect(inner.area) : inner.area;
    float scroll = std::max(0.0f, position.y);
    if (input && inner.area.Contains(input->PointerPosition())) scroll = std::max(0.0f, scroll - input->ScrollDelta().y * 30.0f);
    inner.scroll = scroll;
    flows.push_back(inner);
    return {position.x, scroll};
}

void UIImmediateGui::EndScrollView()
{
    if (flows.size() > 1) flows.pop_back();
}

// Lays the text out first in a practically unlimited height to learn how tall the box must be,
// then places and draws it. The text comes back unchanged, as no input is read.
std::string UIImmediateGui::TextArea(std::string_view text)
{
    const float width = flows.empty() ? ScreenWidth() : flows.back().area.width;
    auto font = UIFont::Get("DejaVuSans", kFontSize);
    const auto laid = TextGenerator::Generate(RichText::Parse(text, false, {}), *font, {0, 0, width, 1e6f},
                                              TextAnchor::UpperLeft, true);
    const UIRect box = Place(0.0f, std::max(kLineHeight, laid.height + 2 * kPad));
    Box("GuiTextArea", box, Times(tint, {0.08f, 0.08f, 0.1f, 0.9f}));
    Text("GuiText", {box.x + kPad, box.y + kPad, box.width - 2 * kPad, box.height - 2 * kPad}, text, true);
    return std::string(text);
}

void UIImmediateGui::BeginHorizontal()
{
    EnsureFlow();
    // Copying the current flow lets the row inherit its clip.
    Flow row = flows.back();
    // The empty Place yields the row's top edge and adds the padding; with the line height added
    // below, cursorTop grows by 26, like a normal control. It has also applied the scroll, so the
    // row's own is zeroed to avoid shifting twice.
    row.area = Place(0.0f, 0.0f);
    row.area.height = kLineHeight;
    row.area.y -= kLineHeight;
    row.horizontal = true;
    row.cursorX = 0.0f;
    row.cursorTop = 0.0f;
    row.scroll = 0.0f;
    flows.back().cursorTop += kLineHeight;
    flows.push_back(row);
}

void UIImmediateGui::EndHorizontal()
{
    // The horizontal check stops an unmatched call from popping a window or scroll view.
    if (flows.size() > 1 && flows.back().horizontal) flows.pop_back();
}

bool UIImmediateGui::Button(const GuiContent& content)
{
    const UIRect box = Place(TextWidth(content.text) + 4 * kPad, kLineHeight);
    const bool hovered = Hovered(box);
    Box("GuiButton", box, Times(tint, hovered ? Color{0.35f, 0.38f, 0.46f, 1} : Color{0.26f, 0.28f, 0.34f, 1}),
        content.text);
    Text("GuiButtonText", {box.x + 2 * kPad, box.y, box.width, box.height}, content.text, false);
    // End draws the tooltip; if several hovered controls set one, the last wins.
    if (hovered && !content.tooltip.empty()) tooltip = content.tooltip;
    return hovered && input && input->ButtonDown(0);
}

// The label is clickable along with the check square. The value flips before drawing, so the new
// state shows in the same pass, and the caller must store the result.
bool UIImmediateGui::Toggle(bool value, const GuiContent& content)
{
    const UIRect box = Place(TextWidth(content.text) + kLineHeight + 2 * kPad, kLineHeight);
    const UIRect check{box.x + 3.0f, box.y + 3.0f, kLineHeight - 6.0f, kLineHeight - 6.0f};
    const bool hovered = Hovered(box);
    if (hovered && input && input->ButtonDown(0)) value = !value;
    Box("GuiToggle", check, Times(tint, value ? Color{0.9f, 0.75f, 0.25f, 1} : Color{0.3f, 0.3f, 0.35f, 1}),
        value ? "on" : "off");
    Text("GuiToggleText", {box.x + kLineHeight + kPad, box.y, box.width, box.height}, content.text, false);
    if (hovered && !content.tooltip.empty()) tooltip = content.tooltip;
    return value;
}

// Positions by the caller's rectangle alone, without Place or the flow's clip. With no application
// or an empty name the quad is still emitted, without a texture.
void UIImmediateGui::DrawTexture(const GuiRect& rect, const GuiTexture& texture)
{
    if (!frame) return;
    Application* app = Application::Current();
    std::shared_ptr<const Texture> picture = app && !texture.name.empty() ? app->Render().Content().LoadTexture(texture.name) : nullptr;
    const UIRect box = ToScreen(rect);
    DrawList::UiItem item;
    item.objectPath = "gui/" + std::to_string(windowId);
    item.kind = "GuiTexture";
    item.screenRect = {box.x, box.y, box.width, box.height};
    item.color = tint;
    item.picture = texture.name;
    item.batches.push_back(Quad(picture, box, {0, 0, 1, 1}, Color32::From(tint)));
    frame->ui.push_back(std::move(item));
}

} // namespace Brasswick::Engine
