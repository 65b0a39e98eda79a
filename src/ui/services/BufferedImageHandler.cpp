/*
 * Applies the current buffering flag to each component when it is registered and again whenever
 * the flag changes, using a set that forgets deleted components.
 */
#include "ui/services/BufferedImageHandler.h"

void BufferedImageHandler::add(juce::Component* component)
{
    components.add(component);
    component->setBufferedToImage(buffered);
}

void BufferedImageHandler::setBuffered(bool shouldBuffer)
{
    buffered = shouldBuffer;
    components.forEach([this](juce::Component& component) { component.setBufferedToImage(buffered); });
}
