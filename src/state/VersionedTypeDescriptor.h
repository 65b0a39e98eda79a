#pragma once

#include "state/ComplexTypeDescriptor.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ServiceProvider;
class ValueTreeAccessor;

// A class descriptor with the versions its stored form went through. Values are walked, stored and
// hashed as the inner class; the decoder's entry translates an older stored tree, version by version,
// into the newest before it decodes it.
class VersionedTypeDescriptor final : public TypeDescriptor
{
public:
    // One stored version and the version its translation leads to (none for the newest).
    class AbstractTypeVersion
    {
    public:
        AbstractTypeVersion(VersionedTypeDescriptor const& ownerType, juce::String versionName,
                            AbstractTypeVersion const* nextVersion);
        virtual ~AbstractTypeVersion() = default;

        AbstractTypeVersion(AbstractTypeVersion const&) = delete;
        AbstractTypeVersion& operator=(AbstractTypeVersion const&) = delete;

        // Brings the accessor's tree of this version up to the newest, then decodes it into the value.
        virtual void translate(ValueTreeAccessor& accessor, void* value, ServiceProvider* registry) const = 0;

        VersionedTypeDescriptor const& getOwner() const { return owner; }
        juce::String const& getName() const { return name; }
        AbstractTypeVersion const* getNext() const { return next; }

    private:
        VersionedTypeDescriptor const& owner;
        juce::String name;
        AbstractTypeVersion const* next;
    };

    // A version whose documents are value trees, rewritten in place by its translator.
    class ValueTreeVersion final : public AbstractTypeVersion
    {
    public:
        using Translator = std::function<void(ValueTreeAccessor&, ServiceProvider*)>;

        // No translator and no next version for the newest.
        ValueTreeVersion(VersionedTypeDescriptor const& ownerType, juce::String versionName,
                         Translator translatorToUse, AbstractTypeVersion const* nextVersion);

        void translate(ValueTreeAccessor& accessor, void* value, ServiceProvider* registry) const override;

    private:
        Translator translator;
    };

    explicit VersionedTypeDescriptor(std::unique_ptr<ComplexTypeDescriptor> innerType);

    void* createInstance() const override;
    void visit(ValueVisitor& visitor, void* value) const override;
    void visit(TypeDescriptorVisitor& visitor) const override;

    // Appends the version; the first version registered under a name keeps it.
    AbstractTypeVersion const& addVersion(std::unique_ptr<AbstractTypeVersion> version);
    // In registration order: the newest first, the oldest last.
    std::vector<std::unique_ptr<AbstractTypeVersion>> const& getVersions() const { return versions; }
    AbstractTypeVersion const* findVersion(juce::String const& versionName) const;
    AbstractTypeVersion const* getNewestVersion() const;
    AbstractTypeVersion const* getOldestVersion() const;

    ComplexTypeDescriptor const& getInnerDescriptor() const { return *inner; }

private:
    std::unique_ptr<ComplexTypeDescriptor> inner;
    std::vector<std::unique_ptr<AbstractTypeVersion>> versions;
    std::map<juce::String, AbstractTypeVersion const*> versionsByName;
};
