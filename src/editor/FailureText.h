#pragma once

#include <juce_core/juce_core.h>

// A failure text as its dialog shows it: the first line is the title, and the rest splits at empty
// lines into messages, except inside a stretch quoted with an apostrophe or a double quote, where the
// empty line stays in its message.
struct FailureText
{
    juce::String title;
    juce::StringArray messages;

    static FailureText split(juce::String const& text);
};
