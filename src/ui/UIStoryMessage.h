#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine
namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::UI {

// One story message on screen: the speaker's name and portrait and the message's text. The text is
// shown whole at once.
// Scene fields, child paths below the view: "msgContainer" (the message box), "nameComponent"
// (label of the name), "text" (label of the message), "portraitImage" (image of the portrait).
class UIStoryMessage : public Brasswick::Engine::Component {
public:
    // The speaker on screen; none until the first message.
    std::shared_ptr<Cindral::UI::Character> character;
    // A message is shown.
    bool active = false;

    // Shows the message: the translated name term in upper case, the text, the portrait (left
    // as it was when none is given) drawn with the speaker's material. The three flags steer the
    // typing out and the continue arrow, which this view does not do yet.
    Brasswick::Engine::Routine Setup(std::string nameTerm, std::string message, std::string portrait,
                                     std::shared_ptr<Cindral::UI::Character> speaker, bool perSentenceSounds,
                                     bool showArrowContinue, bool oneSentence);

    Brasswick::Engine::GameObject* MsgContainer() const;
    Brasswick::Engine::Label* NameComponent() const;
    Brasswick::Engine::Label* Text() const;
    Brasswick::Engine::Image* PortraitImage() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string msgContainer;
    std::string nameComponent;
    std::string text;
    std::string portraitImage;
};

} // namespace Cindral::Dungeon::UI
