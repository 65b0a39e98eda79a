#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Where the text table comes from.
enum class TextSourceKind : int32_t
{
    Text = 0, // the value is the whole table
    File = 1, // the value is the path of a texts file; the embedded table stands in when it is unreadable
    BinaryData = 2 // the embedded table "texts.txt"; the value is empty
};

struct TextSource
{
    TextSourceKind kind = TextSourceKind::BinaryData;
    juce::String value;
};
