#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class ValueVisitor;
class TypeDescriptorVisitor;

// Reflective, immutable description of a stored state type; shared by every value of the type.
// Values are handed in as untyped pointers to the type the descriptor describes.
class TypeDescriptor
{
public:
    // Marker attached to members; flags are shared instances compared by identity.
    class Flag
    {
    public:
        virtual ~Flag() = default;
    };

    // Yields a type's descriptor on first use, for types that cannot be resolved at construction.
    using Binding = std::function<TypeDescriptor const&()>;

    explicit TypeDescriptor(juce::String typeName = {});
    virtual ~TypeDescriptor() = default;

    TypeDescriptor(TypeDescriptor const&) = delete;
    TypeDescriptor& operator=(TypeDescriptor const&) = delete;

    // A new default value owned by the caller, or null when the type cannot be created.
    virtual void* createInstance() const;
    virtual void visit(ValueVisitor& visitor, void* value) const = 0;
    // The descriptor of the value's actual subtype; null when it has none.
    virtual TypeDescriptor const* getSubtypeDescriptor(void const* value) const;
    virtual bool isEmptyValue(void const* value) const;
    virtual void visit(TypeDescriptorVisitor& visitor) const = 0;
    virtual bool hasFlag(Flag const& flag) const;

    // The stored type name: node type in documents and the word for the type in the schema hash.
    juce::String const& getName() const { return name; }

protected:
    void setName(juce::String newName) { name = std::move(newName); }

private:
    juce::String name;
};
