#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <utility>
#include <vector>

class AbstractDocumentConverterWrapper;
class PluginStateBase;
class StateModel;
class TypeDescriptor;

// What the document service asks of the product factory: fresh default documents, the stored versions,
// the document class's descriptor and the facts of the legacy records.
class PluginStateFactory
{
public:
    // Pairs of a version and a second text the service does not use.
    using VersionList = std::vector<std::pair<juce::String, juce::String>>;

    virtual ~PluginStateFactory() = default;

    // A new document with the product's initial values, owned by the caller.
    virtual std::unique_ptr<PluginStateBase> createState() = 0;
    virtual VersionList getVersionList() const = 0;
    // Versioned when the document class has stored versions.
    virtual TypeDescriptor const& getStateDescriptor() const = 0;
    // The model encoded and decoded for a document: the document itself.
    virtual StateModel& getDecodeTarget(PluginStateBase& document) const;
    virtual AbstractDocumentConverterWrapper const& getDocumentConverter() const = 0;
};
