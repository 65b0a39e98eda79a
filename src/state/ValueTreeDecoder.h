#pragma once

#include "state/Decoder.h"
#include "state/TransientVersionedValueVisitor.h"
#include "state/VersionedTypeDescriptor.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class SubtypeDescriptor;
class ValueTreeTranscoderSettings;

// Decodes a value tree into a described value. Never throws and never stops at a bad node: each
// problem becomes a text in the settings' error list, the value concerned keeps what it held, and
// decoding goes on. Members are found by their "id", sequence elements by position. Use one decoder
// for one decodeVersioned.
class ValueTreeDecoder final : public Decoder<juce::ValueTree>, public TransientVersionedValueVisitor
{
public:
    explicit ValueTreeDecoder(ValueTreeTranscoderSettings& settingsToUse);

    // Translates a tree of an older version of a versioned type in place, step by step, before
    // decoding it; a tree without a version is taken for the oldest.
    void decodeVersioned(juce::ValueTree tree, TypeDescriptor const& type, void* value) override;

    // The tree the next walk reads.
    void setTree(juce::ValueTree const& tree);
    void clearTrees();

    ServiceProvider* getServiceProvider() override;
    bool isUpdating() const override { return false; }
    bool isEncoding() const override { return false; }
    bool isDecoding() const override { return true; }

    void visitPrimitive(PrimitiveTypeDescriptor const& type, void* value) override;

    ValueVisitor* beginClass(ComplexTypeDescriptor const& type, void* value) override;
    void visitStoredMember(AbstractMember const& member, void* memberValue) override;
    void endClass(ComplexTypeDescriptor const& type, void* value, ValueVisitor* memberVisitor) override;

    ValueVisitor* beginEnumeration(EnumerationTypeDescriptor const& type, void* sequence,
                                   int& count) override;
    void visitElement(int index, TypeDescriptor const& elementType, void* element) override;
    void endEnumeration(EnumerationTypeDescriptor const& type, void* sequence,
                        ValueVisitor* elementVisitor) override;

    ValueVisitor* beginPointer(PointerTypeDescriptor const& type, void* slot) override;
    void visitSubtype(TypeDescriptor const& subtypeType, void* object) override;
    void endPointer(PointerTypeDescriptor const& type, void* slot, ValueVisitor* objectVisitor) override;

private:
    // The version a versioned tree was stored in; null, and reported, when the type does not know it.
    VersionedTypeDescriptor::AbstractTypeVersion const* findStoredVersion(VersionedTypeDescriptor const& type,
                                                                          juce::ValueTree const& tree);
    // Whether the current node stands for a value of the expected type; reports why not.
    bool checkNode(TypeDescriptor const& expected);
    juce::ValueTree findMemberNode(juce::String const& key) const;
    SubtypeDescriptor const* findSubtype(PointerTypeDescriptor const& type) const;
    ValueVisitor* beginParts(juce::ValueTree const& node);
    void endParts();

    ValueTreeTranscoderSettings& settings;
    // Where member and element nodes are looked up.
    juce::ValueTree parent;
    // The node being read.
    juce::ValueTree current;
    // The decoder of the parts of the class or sequence being decoded.
    std::unique_ptr<ValueTreeDecoder> partsDecoder;
};
