/*
 * Reads a juce::ValueTree back into a value by walking its type description, with one decoder per
 * nesting level. A class or sequence gets a fresh parts decoder whose parent is that node. Each
 * member or element points current at its child node before that child is visited. Versioned roots
 * are first stepped through their version chain, and the newest step decodes with a decoder of its
 * own.
 */
#include "state/ValueTreeDecoder.h"

#include "state/AbstractMember.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/EnumerationTypeDescriptor.h"
#include "state/PointerTypeDescriptor.h"
#include "state/PrimitiveTypeDescriptor.h"
#include "state/ValueTreeAccessor.h"
#include "state/ValueTreeProperties.h"
#include "state/ValueTreeTranscoderSettings.h"
#include "state/VersionedTypeDescriptor.h"

ValueTreeDecoder::ValueTreeDecoder(ValueTreeTranscoderSettings& settingsToUse) : settings(settingsToUse) {}

void ValueTreeDecoder::decodeVersioned(juce::ValueTree tree, TypeDescriptor const& type, void* value)
{
    auto const* versioned = dynamic_cast<VersionedTypeDescriptor const*>(&type);
    // A missing tree has nothing to translate; the walk reports it.
    if (versioned == nullptr || !tree.isValid())
    {
        // Parent and current both become the root, so the root's checkNode reads this tree itself
        // and its parts are looked up below it.
        setTree(tree);
        type.visit(*this, value);
        clearTrees();
        return;
    }

    // findStoredVersion has already reported the unknown version, and the value keeps what it
    // held.
    auto const* version = findStoredVersion(*versioned, tree);
    if (version == nullptr)
        return;

    // The translators edit this same tree through the accessor, so each step sees the changes of
    // the step before.
    ValueTreeAccessor accessor(tree, settings);
    version->translate(accessor, value, settings.getServiceProvider());
}

VersionedTypeDescriptor::AbstractTypeVersion const*
ValueTreeDecoder::findStoredVersion(VersionedTypeDescriptor const& type, juce::ValueTree const& tree)
{
    auto const& key = ValueTreeProperties::version();
    auto const* oldest = type.getOldestVersion();
    // A tree with no version property is read as the oldest version, so every translator in the
    // chain runs on it.
    if (!tree.hasProperty(key) && oldest != nullptr)
        return oldest;

    // A version the type does not know cannot be brought up to date: the value is left alone.
    auto const storedVersion = tree.getProperty(key).toString();
    auto const* version = type.findVersion(storedVersion);
    if (version == nullptr)
        settings.addError("Unknown version: " + storedVersion);
    return version;
}

void ValueTreeDecoder::setTree(juce::ValueTree const& tree)
{
    parent = tree;
    current = tree;
}

void ValueTreeDecoder::clearTrees()
{
    parent = {};
    current = {};
}

ServiceProvider* ValueTreeDecoder::getServiceProvider()
{
    return settings.getServiceProvider();
}

void ValueTreeDecoder::visitPrimitive(PrimitiveTypeDescriptor const& type, void* value)
{
    // A node of the right type without a "value" property leaves the primitive unchanged and
    // records no error.
    if (checkNode(type) && current.hasProperty(ValueTreeProperties::value()))
        type.fromVar(current.getProperty(ValueTreeProperties::value()), value);
}

ValueVisitor* ValueTreeDecoder::beginClass(ComplexTypeDescriptor const& type, void*)
{
    if (!checkNode(type))
        return nullptr;
    // A bare node stands for a value whose members are all as they were.
    if (current.getNumProperties() == 0 && current.getNumChildren() == 0)
        return nullptr;
    return beginParts(current);
}

void ValueTreeDecoder::visitStoredMember(AbstractMember const& member, void* memberValue)
{
    // Members are matched by "id" among the class node's children, so their order in the tree does
    // not matter; a missing one is reported and the member keeps its value.
    current = findMemberNode(member.getName());
    if (current.isValid())
        member.getType().visit(*this, memberValue);
    else
        settings.addError(member.getOwner().getName() + " expects field " + member.getName());
}

void ValueTreeDecoder::endClass(ComplexTypeDescriptor const& type, void* value, ValueVisitor*)
{
    type.valueDecoded(value);
    endParts();
}

ValueVisitor* ValueTreeDecoder::beginEnumeration(EnumerationTypeDescriptor const& type, void* sequence, int&)
{
    if (!checkNode(type))
    {
        // A missing node, or one of another type, empties the sequence instead of keeping its old
        // elements.
        type.resize(sequence, 0);
        return nullptr;
    }
    // The count is that of the element nodes the tree holds, never a number read from it.
    type.resize(sequence, current.getNumChildren());
    // Elements are then read by position: with three child nodes, the sequence is resized to three
    // and visitElement reads children 0, 1 and 2.
    return beginParts(current);
}

void ValueTreeDecoder::visitElement(int index, TypeDescriptor const& elementType, void* element)
{
    // An index past the last child gives an invalid tree, which checkNode reports as a missing
    // element.
    current = parent.getChild(index);
    elementType.visit(*this, element);
}

void ValueTreeDecoder::endEnumeration(EnumerationTypeDescriptor const& type, void* sequence, ValueVisitor*)
{
    type.finishDecoding(sequence);
    endParts();
}

ValueVisitor* ValueTreeDecoder::beginPointer(PointerTypeDescriptor const& type, void* slot)
{
    // Here a missing node is reported under the default subtype's name, and the slot is set to
    // null.
    if (!current.isValid())
    {
        settings.addError("Missing element: " + type.getSubtypes().getDefaultSubtype().getType().getName());
        type.set(slot, nullptr);
        return nullptr;
    }

    // The node's type name picks the subtype: the default one first, then the further ones in
    // their order.
    auto const* subtype = findSubtype(type);
    if (subtype == nullptr)
    {
        settings.addError("Found unexpected element: " + current.getType().toString());
        type.set(slot, nullptr);
        return nullptr;
    }

    // This is the encoder's marker for a slot that holds no object, so the slot is set to null.
    if (static_cast<bool>(current.getProperty(ValueTreeProperties::empty())))
    {
        type.set(slot, nullptr);
        return nullptr;
    }

    // An existing object is decoded in place: returning this decoder makes the subtype read the
    // same node, because the object's node takes the slot's place.
    if (type.get(slot) != nullptr)
        return this;

    // A subtype that cannot make an object it could store leaves the slot empty.
    auto* object = subtype->toPointer(subtype->getType().createInstance());
    if (object == nullptr)
        return nullptr;
    type.set(slot, object);
    return this;
}

void ValueTreeDecoder::visitSubtype(TypeDescriptor const& subtypeType, void* object)
{
    subtypeType.visit(*this, object);
}

void ValueTreeDecoder::endPointer(PointerTypeDescriptor const&, void*, ValueVisitor*) {}

bool ValueTreeDecoder::checkNode(TypeDescriptor const& expected)
{
    if (!current.isValid())
    {
        settings.addError("Missing element: " + expected.getName());
        return false;
    }

    auto const found = current.getType().toString();
    if (found != expected.getName())
    {
        settings.addError("Element " + expected.getName() + " expected, but found " + found);
        return false;
    }
    return true;
}

juce::ValueTree ValueTreeDecoder::findMemberNode(juce::String const& key) const
{
    auto const& idKey = ValueTreeProperties::id();
    // The first match wins, so with two children carrying the same "id" the later one is never
    // read; children without "id" are skipped.
    for (auto const& child : parent)
        if (child.hasProperty(idKey) && child.getProperty(idKey).toString() == key)
            return child;
    return {};
}

SubtypeDescriptor const* ValueTreeDecoder::findSubtype(PointerTypeDescriptor const& type) const
{
    auto const found = current.getType().toString();
    auto const& subtypes = type.getSubtypes();
    if (subtypes.getDefaultSubtype().getType().getName() == found)
        return &subtypes.getDefaultSubtype();
    for (auto const& subtype : subtypes.getFurtherSubtypes())
        if (subtype->getType().getName() == found)
            return subtype.get();
    return nullptr;
}

ValueVisitor* ValueTreeDecoder::beginParts(juce::ValueTree const& node)
{
    // Each class or sequence replaces the previous parts decoder, which lives until the matching
    // end call resets it.
    partsDecoder = std::make_unique<ValueTreeDecoder>(settings);
    partsDecoder->setTree(node);
    return partsDecoder.get();
}

void ValueTreeDecoder::endParts()
{
    partsDecoder.reset();
}
