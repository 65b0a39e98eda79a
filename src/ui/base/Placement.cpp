/*
 * The plain placement does nothing: the component keeps both its position and its size.
 */
#include "ui/base/Placement.h"

void Placement::place(juce::Component&) const {}
