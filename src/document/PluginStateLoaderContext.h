#pragma once

#include "document/PluginStateLoader.h"

#include <juce_data_structures/juce_data_structures.h>

class TypeDescriptor;

// The document service as its loaders see it: the whole chain, which unpacked documents go back to,
// the reader of value trees, and fresh default documents.
class PluginStateLoaderContext
{
public:
    virtual ~PluginStateLoaderContext() = default;

    virtual PluginStateLoader::Result dispatchToMatchingLoader(PluginStateLoader::Request const& request) = 0;
    virtual PluginStateLoader::Result readStateDocument(juce::ValueTree const& document,
                                                        PluginStateLoader::Request const& request) = 0;
    virtual PluginStateLoader::Result createDefaultState(PluginStateLoader::Request const& request) = 0;
    // The descriptor of the document class; versioned when the class has stored versions.
    virtual TypeDescriptor const& getStateDescriptor() const = 0;
    // The stored type name of the document class ("PluginState").
    juce::String const& getDocumentTypeName() const;
};
