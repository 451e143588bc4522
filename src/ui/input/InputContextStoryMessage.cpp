/*
 * Gives the story message a context with one interpreter, its own.
 */
#include "ui/input/InputContextStoryMessage.h"

#include "ui/input/InputInterpreterUIStoryMessage.h"

namespace Cindral::Dungeon::UI {

void InputContextStoryMessage::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUIStoryMessage>();
}

} // namespace Cindral::Dungeon::UI
