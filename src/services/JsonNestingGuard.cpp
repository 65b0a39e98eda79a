#include "services/JsonNestingGuard.h"

namespace json_nesting_guard
{
namespace
{
// Moves past a string whose opening quote was read; the parser fails at an unterminated one.
void skipString(juce::String::CharPointerType& c, juce::juce_wchar quote)
{
    while (!c.isEmpty())
    {
        auto const character = c.getAndAdvance();
        if (character == quote)
            return;
        if (character == '\\' && !c.isEmpty())
            ++c;
    }
}
} // namespace
} // namespace json_nesting_guard

bool JsonNestingGuard::admits(juce::String const& text, int maxDepth)
{
    int depth = 0;
    for (auto c = text.getCharPointer(); !c.isEmpty();)
    {
        auto const character = c.getAndAdvance();
        if (character == '"' || character == '\'')
            json_nesting_guard::skipString(c, character);
        else if (character == '[' || character == '{')
        {
            if (++depth > maxDepth)
                return false;
        }
        else if ((character == ']' || character == '}') && depth > 0)
            --depth;
    }
    return true;
}
