#pragma once

#include <juce_core/juce_core.h>

// Decides, before juce::JSON::parse sees a text, whether its parser may read it: the parser recurses once per
// nested array or object, so a small text of brackets exhausts the stack. Walks the text as the parser does
// (brackets inside strings do not nest; strings open with either quote and escape with a backslash) and
// admits it when no bracket opens deeper than the limit.
class JsonNestingGuard
{
public:
    static bool admits(juce::String const& text, int maxDepth);
};
