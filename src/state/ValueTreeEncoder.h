#pragma once

#include "state/Encoder.h"
#include "state/TransientVersionedValueVisitor.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

class ValueTreeTranscoderSettings;

// Encodes a described value as a value tree: one node per stored value, typed by its stored type
// name, with the properties "id", "version", then "value" or "empty", and the parts as children in
// member or element order. Use one encoder for one setRootName.
class ValueTreeEncoder final : public Encoder<juce::ValueTree>, public TransientVersionedValueVisitor
{
public:
    explicit ValueTreeEncoder(ValueTreeTranscoderSettings& settingsToUse);

    juce::ValueTree setRootName(void* value, TypeDescriptor const& type) override;
    // The node made last at this level; the encoder is left without one.
    juce::ValueTree takeResult();

    ServiceProvider* getServiceProvider() override;
    bool isUpdating() const override { return false; }
    bool isEncoding() const override { return true; }
    bool isDecoding() const override { return false; }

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
    ValueTreeEncoder(ValueTreeTranscoderSettings& settingsToUse, juce::ValueTree parent);

    // A node for a value of the type; appended to the current node, or the root when there is none.
    juce::ValueTree makeNode(TypeDescriptor const& type);
    ValueVisitor* beginParts(juce::ValueTree const& node);
    void endParts();

    ValueTreeTranscoderSettings& settings;
    juce::ValueTree node;
    juce::String pendingId;
    juce::String versionToStamp;
    // The encoder of the parts of the class or sequence being encoded.
    std::unique_ptr<ValueTreeEncoder> partsEncoder;
};
