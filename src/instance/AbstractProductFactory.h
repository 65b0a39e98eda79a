/*
 * Supplies the product factory's document-related answers from two template types: State gives the
 * document class, its current version, its type descriptor and so its schema hash and version
 * list, and Converter picks the shared wrapper that converts legacy documents.
 */
#pragma once

#include "document/DocumentConverterWrapper.h"
#include "instance/ProductFactoryBase.h"
#include "state/TypeDescriptorHashCreator.h"
#include "state/VersionedTypeDescriptor.h"

// The product factory's answers that follow from the product's document class and the converter of
// its legacy documents.
template <class State, class Converter>
class AbstractProductFactory : public ProductFactoryBase
{
public:
    using ProductFactoryBase::ProductFactoryBase;

    AbstractDocumentConverterWrapper const& getDocumentConverter() const override
    {
        // One shared wrapper per Converter type, returned on every call.
        return DocumentConverterWrapper<Converter>::getShared();
    }

    std::unique_ptr<PluginStateBase> createState() override { return std::make_unique<State>(*this); }

    juce::String getStateVersion() const override { return State::currentVersion; }

    juce::String getSchemaHash() const override
    {
        return TypeDescriptorHashCreator::createHash(getStateDescriptor());
    }

    // Every stored version, oldest first.
    VersionList getVersionList() const override
    {
        VersionList list;
        // A descriptor that is not versioned gives an empty list.
        if (auto const* versioned = dynamic_cast<VersionedTypeDescriptor const*>(&getStateDescriptor()))
            for (auto const& version : versioned->getVersions())
                list.insert(list.begin(), {version->getName(), {}});
        return list;
    }

    TypeDescriptor const& getStateDescriptor() const override { return State::getStaticTypeDescriptor(); }
};
