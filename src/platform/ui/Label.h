#pragma once

#include "platform/localization/ITextTarget.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextCharacter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class UIFont;

// Text in a rectangle. SetText shows the text exactly as given ("<" included): outside text
// (player names, save names, error texts) must come through it. Markup (colour and sprite
// tags) is read only from SetRichText and from content: the "text" field and localised
// terms of a label whose content sets "richText". Laid-out characters can be read, and
// their corner colours changed and pushed back until the text changes.
class Label : public Graphic, public ILayoutElement, public ITextTarget {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetRichText(std::string_view value);
    bool IsRich() const { return rich; }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    const std::string& FontName() const { return fontName; }
    void SetFontName(std::string value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    bool Wrapping() const { return wrapping; }
    void SetWrapping(bool value);
    bool UpperCase() const { return upperCase; }
    void SetUpperCase(bool value);

    // Laid out now (for the current rectangle) when needed.
    int CharacterCount() const;
    const std::vector<TextCharacter>& Characters() const;
    // Changes one character's corner colours; kept until the text or layout changes. Out of
    // range indices are ignored.
    void SetCharacterColors(int index, const Color32 (&colors)[4]);
    int LineCount() const;

    // ITextTarget: localised text, rich only when the content asked for it.
    void SetLocalizedText(std::string_view value) override;

    float PreferredSize(int axis) const override;
    bool PreferredSizeFollowsRect() const override { return wrapping; }
    void PopulateMesh(UIMesh& mesh, float alpha) const override;
    std::string RecordedText() const override { return text; }
    const char* Kind() const override { return "Label"; }
    void LoadFields(const FieldReader& fields) override;

private:
    void Replace(std::string_view value, bool markup);
    // The laid-out characters are stale; a real change also asks for the object's layout.
    void Invalidate(bool changed);
    void Generate() const;
    std::shared_ptr<UIFont> Font() const;
    std::string Shown() const;

    std::string text;
    std::string fontName = "DejaVuSans";
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich = false;
    bool contentRich = false;
    bool wrapping = true;
    bool upperCase = false;

    mutable bool dirty = true;
    // The font asked for, until name, size or the fonts on offer change.
    mutable std::shared_ptr<UIFont> font;
    mutable unsigned fontGeneration = 0;
    mutable float laidOutWidth = -1.0f;
    mutable float laidOutHeight = -1.0f;
    mutable Color laidOutColor;
    mutable std::vector<TextCharacter> characters;
    mutable int lines = 0;
    mutable float textWidth = 0.0f;
    mutable float textHeight = 0.0f;
};

} // namespace Brasswick::Engine
