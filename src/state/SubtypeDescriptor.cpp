/*
 * Constructs a subtype descriptor by moving its type binding into the member getType reads.
 */
#include "state/SubtypeDescriptor.h"

SubtypeDescriptor::SubtypeDescriptor(TypeDescriptor::Binding typeBinding) : type(std::move(typeBinding)) {}
