#pragma once

#include "state/ValueTreeAccessor.h"
#include "state/VersionedTypeDescriptor.h"

#include <functional>
#include <memory>

// The version steps of a class descriptor builder B for class X (descriptor D). The first step wraps
// the class descriptor into a VersionedTypeDescriptor whose current version is X::currentVersion.
template <class B, class X, class D>
class VersionedTypeDescriptorBuilder
{
public:
    using Translator = std::function<void(ValueTreeAccessor&)>;

    virtual ~VersionedTypeDescriptorBuilder() = default;

    // Documents of the older version become documents of the produced version through the translator.
    // Declare the steps from the newest down: a step whose produced version is not declared yet has no
    // next version, and its documents are decoded as they are.
    B& translatorVt(juce::String olderVersion, Translator translator, juce::String producedVersion)
    {
        auto& builder = static_cast<B&>(*this);
        finishMember();
        if (versioned == nullptr)
            wrapClassDescriptor(builder);

        auto const* next = versioned->findVersion(producedVersion);
        versioned->addVersion(std::make_unique<VersionedTypeDescriptor::ValueTreeVersion>(
            *versioned, std::move(olderVersion),
            [step = std::move(translator)](ValueTreeAccessor& accessor, ServiceProvider*) { step(accessor); },
            next));
        return builder;
    }

protected:
    // Runs before each version step and when the descriptor is built.
    virtual void finishMember() {}

private:
    void wrapClassDescriptor(B& builder)
    {
        auto wrapper = std::make_unique<VersionedTypeDescriptor>(
            std::unique_ptr<ComplexTypeDescriptor>(static_cast<D*>(builder.outermost.release())));
        versioned = wrapper.get();
        builder.outermost = std::move(wrapper);
        versioned->addVersion(std::make_unique<VersionedTypeDescriptor::ValueTreeVersion>(
            *versioned, juce::String(X::currentVersion),
            VersionedTypeDescriptor::ValueTreeVersion::Translator{}, nullptr));
    }

    VersionedTypeDescriptor* versioned = nullptr;
};
