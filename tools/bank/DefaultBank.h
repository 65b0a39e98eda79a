#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class PluginState;
class ServiceProvider;

// The bank every new plugin instance loads its first document from: the product's document holding
// the default waves, written by the document service in the host's format behind the preset file's
// bank header.
class DefaultBank
{
public:
    // A new document with the default waves, each with its default one-shot end.
    static std::unique_ptr<PluginState> createDocument(ServiceProvider& services);
    // The bank file's bytes.
    static juce::MemoryBlock file();
};
