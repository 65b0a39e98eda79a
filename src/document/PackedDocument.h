#pragma once

#include "document/PluginStateLoader.h"

#include <juce_core/juce_core.h>

#include <optional>

class PluginStateLoaderContext;

// Hands the unpacked content of a packed document back to the whole chain. Refuses content that is
// missing or empty (an empty document must not silently reset the plugin) and packing nested deeper
// than the limit (a crafted document could contain itself).
class PackedDocument
{
public:
    static bool isNestedTooDeep(PluginStateLoader::Request const& request);
    static PluginStateLoader::Result loadUnpacked(PluginStateLoaderContext& context,
                                                  PluginStateLoader::Request const& request,
                                                  std::optional<juce::MemoryBlock> const& content);
    static PluginStateLoader::Result refused();
};
