#pragma once

#include <juce_core/juce_core.h>

// Base64 with the URL-safe alphabet and no padding, as the connect service writes it.
juce::String encodeBase64Url(const void* data, int size);

// Decodes without validating: every character maps to some 6-bit value, a lone final character
// gives nothing. The result is never longer than three quarters of the text.
juce::MemoryBlock decodeBase64Url(const juce::String& text);
