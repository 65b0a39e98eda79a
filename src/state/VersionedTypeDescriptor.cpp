/*
 * Keeps a class description together with a chain of stored versions, each linked to the next
 * newer one. Decoding an old tree walks that chain: each step runs its translator on the tree,
 * restamps the tree with the next version's name and hands on. The newest step decodes the inner
 * class description. Creation and visiting are forwarded to the inner description.
 */
#include "state/VersionedTypeDescriptor.h"

#include "state/ValueTreeAccessor.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeProperties.h"

VersionedTypeDescriptor::AbstractTypeVersion::AbstractTypeVersion(VersionedTypeDescriptor const& ownerType,
                                                                  juce::String versionName,
                                                                  AbstractTypeVersion const* nextVersion)
    : owner(ownerType), name(std::move(versionName)), next(nextVersion)
{
}

VersionedTypeDescriptor::ValueTreeVersion::ValueTreeVersion(VersionedTypeDescriptor const& ownerType,
                                                            juce::String versionName,
                                                            Translator translatorToUse,
                                                            AbstractTypeVersion const* nextVersion)
    : AbstractTypeVersion(ownerType, std::move(versionName), nextVersion),
      translator(std::move(translatorToUse))
{
}

void VersionedTypeDescriptor::ValueTreeVersion::translate(ValueTreeAccessor& accessor, void* value,
                                                          ServiceProvider* registry) const
{
    // Only the newest version has no next step; it decodes the fully translated tree with a fresh
    // decoder reading the accessor's tree.
    auto const* nextVersion = getNext();
    if (nextVersion == nullptr)
    {
        ValueTreeDecoder decoder(accessor.getSettings());
        decoder.setTree(accessor.getTree());
        getOwner().getInnerDescriptor().visit(decoder, value);
        decoder.clearTrees();
        return;
    }

    // A version without a translator is only restamped. Example: with versions "1", "2" and newest
    // "3", a tree stored as "1" runs the translators of 1 and 2, then decodes as 3.
    if (translator)
        translator(accessor, registry);
    // Restamping keeps the tree's "version" in step with how far it has been translated.
    accessor.getTree().setProperty(ValueTreeProperties::version(), nextVersion->getName(), nullptr);
    nextVersion->translate(accessor, value, registry);
}

VersionedTypeDescriptor::VersionedTypeDescriptor(std::unique_ptr<ComplexTypeDescriptor> innerType)
    : inner(std::move(innerType))
{
}

void* VersionedTypeDescriptor::createInstance() const
{
    return inner->createInstance();
}

void VersionedTypeDescriptor::visit(ValueVisitor& visitor, void* value) const
{
    inner->visit(visitor, value);
}

void VersionedTypeDescriptor::visit(TypeDescriptorVisitor& visitor) const
{
    inner->visit(visitor);
}

VersionedTypeDescriptor::AbstractTypeVersion const&
VersionedTypeDescriptor::addVersion(std::unique_ptr<AbstractTypeVersion> version)
{
    jassert(&version->getOwner() == this);
    auto const& added = *version;
    versions.push_back(std::move(version));
    // emplace keeps an existing entry, so a second version with an already-used name is never
    // returned by findVersion.
    versionsByName.emplace(added.getName(), &added);
    return added;
}

VersionedTypeDescriptor::AbstractTypeVersion const*
VersionedTypeDescriptor::findVersion(juce::String const& versionName) const
{
    auto const found = versionsByName.find(versionName);
    return found != versionsByName.end() ? found->second : nullptr;
}

VersionedTypeDescriptor::AbstractTypeVersion const* VersionedTypeDescriptor::getNewestVersion() const
{
    // The front is taken as newest and the back as oldest, so versions are read as added from
    // newest to oldest.
    return versions.empty() ? nullptr : versions.front().get();
}

VersionedTypeDescriptor::AbstractTypeVersion const* VersionedTypeDescriptor::getOldestVersion() const
{
    return versions.empty() ? nullptr : versions.back().get();
}
