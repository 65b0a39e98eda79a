#include "editor/UpdateMessage.h"

#include "ui/elements/RegionParser.h"

namespace
{
// The end of a region that opens at start: the next "]" with no "[" before it (escaped marks skipped),
// or -1.
int regionEnd(juce::String const& text, int start)
{
    for (int i = start + 1; i < text.length(); ++i)
    {
        auto const c = text[i];
        if (c == '^')
            ++i;
        else if (c == '[')
            return -1;
        else if (c == ']')
            return i;
    }
    return -1;
}
} // namespace

juce::String UpdateMessage::toDialogText(juce::String const& message)
{
    juce::String text;
    int plainStart = 0;
    for (int i = 0; i < message.length(); ++i)
    {
        if (message[i] != '[')
            continue;
        auto const end = regionEnd(message, i);
        if (end < 0)
            continue;
        text += RegionParser::escape(message.substring(plainStart, i)) + message.substring(i, end + 1);
        plainStart = end + 1;
        i = end;
    }
    return text + RegionParser::escape(message.substring(plainStart));
}
