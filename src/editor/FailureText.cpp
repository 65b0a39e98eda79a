#include "editor/FailureText.h"

FailureText FailureText::split(juce::String const& text)
{
    auto const lineEnd = text.indexOfChar('\n');
    if (lineEnd < 0)
        return {text, {}};
    FailureText result{text.substring(0, lineEnd), {}};
    auto const emptyLine = juce::String::charToString(1);
    auto const rest = text.substring(lineEnd + 1).replace("\n\n", emptyLine);
    result.messages.addTokens(rest, emptyLine, "'\"");
    // An empty line kept inside a quoted stretch shows as the empty line it was.
    for (auto& message : result.messages)
        message = message.replace(emptyLine, "\n\n");
    return result;
}
