/*
 * Builds the structural signature of a type layout by walking its descriptors. Each primitive,
 * class and enumeration becomes the text label:name/tag, followed by its parts' sorted texts in
 * parentheses. Pointers and diverse types add no text and pass straight on to their subtypes or
 * projection. Texts bubble up through a stack of levels, and the root's text ends up in tag, which
 * createSignature returns and createHash digests.
 */
#include "state/TypeDescriptorHashCreator.h"

#include "state/AbstractMember.h"
#include "state/ComplexTypeDescriptor.h"
#include "state/EnumerationTypeDescriptor.h"
#include "state/PrimitiveTypeDescriptor.h"
#include "state/TransientFlag.h"
#include "state/VersionedTypeDescriptor.h"

#include <juce_cryptography/juce_cryptography.h>

TypeDescriptorHashCreator::TypeDescriptorHashCreator() : levels(1) {}

juce::String TypeDescriptorHashCreator::createSignature(TypeDescriptor const& root)
{
    TypeDescriptorHashCreator creator;
    // For a versioned root, the newest version's name becomes the tag written after the root's
    // name, so a new version changes the hash.
    if (auto const* versioned = dynamic_cast<VersionedTypeDescriptor const*>(&root))
        if (auto const* newest = versioned->getNewestVersion())
            creator.tag = newest->getName();
    root.visit(creator);
    return creator.tag;
}

juce::String TypeDescriptorHashCreator::createHash(TypeDescriptor const& root)
{
    return juce::MD5(createSignature(root).toUTF8()).toHexString();
}

void TypeDescriptorHashCreator::visitPrimitive(PrimitiveTypeDescriptor const& type)
{
    enterLevel();
    leaveLevel(type);
}

TypeDescriptorVisitor* TypeDescriptorHashCreator::beginClass(ComplexTypeDescriptor const&)
{
    enterLevel();
    return this;
}

void TypeDescriptorHashCreator::visitMember(AbstractMember const& member)
{
    // Only the member's own transient flag is checked here. A skipped member adds nothing to its
    // class's parts.
    if (member.hasFlag(TransientFlag::get()))
        return;
    label = member.getName();
    // Resets tag, which still holds the previous sibling's finished text, so that text does not
    // leak into this member's type.
    tag = "-";
    member.getType().visit(*this);
}

void TypeDescriptorHashCreator::endClass(ComplexTypeDescriptor const& type, TypeDescriptorVisitor*)
{
    leaveLevel(type);
}

TypeDescriptorVisitor* TypeDescriptorHashCreator::beginEnumeration(EnumerationTypeDescriptor const&)
{
    enterLevel();
    return this;
}

void TypeDescriptorHashCreator::visitElementType(TypeDescriptor const& elementType)
{
    tag = "-";
    label = {};
    elementType.visit(*this);
}

void TypeDescriptorHashCreator::endEnumeration(EnumerationTypeDescriptor const& type, TypeDescriptorVisitor*)
{
    leaveLevel(type);
}

TypeDescriptorVisitor* TypeDescriptorHashCreator::beginPointer(PointerTypeDescriptor const&)
{
    return this;
}

void TypeDescriptorHashCreator::visitSubtype(TypeDescriptor const& subtypeType)
{
    subtypeType.visit(*this);
}

void TypeDescriptorHashCreator::endPointer(PointerTypeDescriptor const&, TypeDescriptorVisitor*) {}

TypeDescriptorVisitor* TypeDescriptorHashCreator::beginDiverse(DiverseTypeDescriptor const&)
{
    return this;
}

void TypeDescriptorHashCreator::visitProjected(TypeDescriptor const& projectedType)
{
    projectedType.visit(*this);
}

void TypeDescriptorHashCreator::endDiverse(DiverseTypeDescriptor const&, TypeDescriptorVisitor*) {}

void TypeDescriptorHashCreator::enterLevel()
{
    // Puts the current tag and label aside for this type's own text, and starts its parts with a
    // fresh tag and no label.
    levels.push_back({{}, std::exchange(tag, "-"), std::exchange(label, {})});
}

void TypeDescriptorHashCreator::leaveLevel(TypeDescriptor const& type)
{
    auto level = std::move(levels.back());
    levels.pop_back();
    tag = level.savedTag;
    label = level.savedLabel;

    // Example, with hypothetical names: a member x of a primitive named P gives x:P/-. An
    // unversioned root class named C with members y and x of that type gives C/-(x:P/-,y:P/-),
    // since the parts are sorted case-sensitively.
    auto text = (label.isNotEmpty() ? label + ":" : juce::String()) + type.getName() + "/" + tag;
    if (!level.childTexts.isEmpty())
    {
        level.childTexts.sort(false);
        text << "(" << level.childTexts.joinIntoString(",") << ")";
    }

    tag = text;
    // The constructor's first level stays below every pushed one, so after the pop back() is the
    // parent's level or that first one.
    levels.back().childTexts.add(text);
}
