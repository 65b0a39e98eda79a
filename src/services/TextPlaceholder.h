#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// One "{name}" occurrence in a resolved text; positions count characters.
struct TextPlaceholder
{
    juce::String name;
    int32_t start = 0;  // the "{"
    int32_t length = 0; // from the "{" to the "}" inclusive

    // Every placeholder of the text in text order; a "{" right after a backslash starts none.
    static std::vector<TextPlaceholder> findAll(const juce::String& text);
};
