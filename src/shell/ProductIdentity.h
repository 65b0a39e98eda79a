#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <span>

class AbstractQuantification;
struct EmbeddedResource;

// What the framework needs to know of the product, held by the product factory.
struct ProductIdentity
{
    // The number of host parameters; also sizes the audio queue and the update pools.
    std::int32_t parameterCount = 0;
    juce::String productId;
    // The application id under which the user's preferences are stored.
    juce::String bundleId;
    std::int32_t editorWidth = 0;
    std::int32_t editorHeight = 0;
    juce::String updatePageAddress;
    juce::String tutorialsAddress;
    std::span<EmbeddedResource const* const> assets;
    // Turns an index-based state's value into a host parameter's normalised value and back.
    AbstractQuantification const* parameterQuantification = nullptr;
};
