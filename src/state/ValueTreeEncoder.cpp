/*
 * Turns a value into a juce::ValueTree by walking its type description, with one encoder per
 * nesting level. A parts encoder starts with the class or sequence node as its own node, so each
 * node it makes is appended there. The root encoder starts with no node, so its first node becomes
 * the result that takeResult hands out.
 */
#include "state/ValueTreeEncoder.h"

#include "state/AbstractMember.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/EnumerationTypeDescriptor.h"
#include "state/PointerTypeDescriptor.h"
#include "state/PrimitiveTypeDescriptor.h"
#include "state/ValueTreeProperties.h"
#include "state/ValueTreeTranscoderSettings.h"
#include "state/VersionedTypeDescriptor.h"

ValueTreeEncoder::ValueTreeEncoder(ValueTreeTranscoderSettings& settingsToUse) : settings(settingsToUse) {}

ValueTreeEncoder::ValueTreeEncoder(ValueTreeTranscoderSettings& settingsToUse, juce::ValueTree parent)
    : settings(settingsToUse), node(std::move(parent))
{
}

juce::ValueTree ValueTreeEncoder::setRootName(void* value, TypeDescriptor const& type)
{
    // Only the root encoder gets a version to stamp; parts encoders start without one, so their
    // nodes carry none.
    if (auto const* versioned = dynamic_cast<VersionedTypeDescriptor const*>(&type))
        if (auto const* newest = versioned->getNewestVersion())
            versionToStamp = newest->getName();
    type.visit(*this, value);
    auto result = takeResult();
    versionToStamp = {};
    return result;
}

juce::ValueTree ValueTreeEncoder::takeResult()
{
    return std::exchange(node, {});
}

ServiceProvider* ValueTreeEncoder::getServiceProvider()
{
    return settings.getServiceProvider();
}

void ValueTreeEncoder::visitPrimitive(PrimitiveTypeDescriptor const& type, void* value)
{
    makeNode(type).setProperty(ValueTreeProperties::value(), type.toVar(value), nullptr);
}

ValueVisitor* ValueTreeEncoder::beginClass(ComplexTypeDescriptor const& type, void* value)
{
    auto const created = makeNode(type);
    // An empty value still gets its node, but without children.
    return type.isEmptyValue(value) ? nullptr : beginParts(created);
}

void ValueTreeEncoder::visitStoredMember(AbstractMember const& member, void* memberValue)
{
    // The member's name becomes the "id" of the next node made at this level; visitElement clears
    // it, so elements carry no "id".
    pendingId = member.getName();
    member.getType().visit(*this, memberValue);
}

void ValueTreeEncoder::endClass(ComplexTypeDescriptor const&, void*, ValueVisitor*)
{
    endParts();
}

ValueVisitor* ValueTreeEncoder::beginEnumeration(EnumerationTypeDescriptor const& type, void*, int&)
{
    return beginParts(makeNode(type));
}

void ValueTreeEncoder::visitElement(int, TypeDescriptor const& elementType, void* element)
{
    pendingId = {};
    elementType.visit(*this, element);
}

void ValueTreeEncoder::endEnumeration(EnumerationTypeDescriptor const&, void*, ValueVisitor*)
{
    endParts();
}

ValueVisitor* ValueTreeEncoder::beginPointer(PointerTypeDescriptor const& type, void* slot)
{
    // The object's own node takes the slot's place.
    if (type.get(slot) != nullptr)
        return this;

    // A null slot is written as a node of the default subtype marked "empty", which the decoder
    // turns back into a null slot.
    makeNode(type.getSubtypes().getDefaultSubtype().getType())
        .setProperty(ValueTreeProperties::empty(), true, nullptr);
    return nullptr;
}

void ValueTreeEncoder::visitSubtype(TypeDescriptor const& subtypeType, void* object)
{
    subtypeType.visit(*this, object);
}

void ValueTreeEncoder::endPointer(PointerTypeDescriptor const&, void*, ValueVisitor*) {}

juce::ValueTree ValueTreeEncoder::makeNode(TypeDescriptor const& type)
{
    juce::ValueTree created{juce::Identifier(type.getName())};
    if (pendingId.isNotEmpty())
        created.setProperty(ValueTreeProperties::id(), pendingId, nullptr);
    if (versionToStamp.isNotEmpty())
        created.setProperty(ValueTreeProperties::version(), versionToStamp, nullptr);

    // Example: for a class with members a and b, the root encoder's node is invalid, so the class
    // node becomes its node; the parts encoder holds that node and appends the nodes of a and b to
    // it in member order.
    if (node.isValid())
        node.appendChild(created, nullptr);
    else
        node = created;
    return created;
}

ValueVisitor* ValueTreeEncoder::beginParts(juce::ValueTree const& parent)
{
    // Replacing the previous parts encoder loses nothing, because the nodes it made are already
    // attached to its parent.
    partsEncoder.reset(new ValueTreeEncoder(settings, parent));
    return partsEncoder.get();
}

void ValueTreeEncoder::endParts()
{
    partsEncoder.reset();
}
