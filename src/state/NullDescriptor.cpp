/*
 * Both visits are empty, so neither value visitors nor type visitors receive any callback.
 */
#include "state/NullDescriptor.h"

NullDescriptor::NullDescriptor(juce::String typeName) : TypeDescriptor(std::move(typeName)) {}

void NullDescriptor::visit(ValueVisitor&, void*) const {}

void NullDescriptor::visit(TypeDescriptorVisitor&) const {}
