#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class HxComponent;
class ServiceProvider;

// A dialog's content that may be longer than its area: a list component shown by a vertical viewport
// whose scroll bar lies in the panel's right margin.
class ScrollingList
{
public:
    // Makes the list, as large as the content; its children are added before it is attached.
    void create(ServiceProvider& services, juce::Component& content);
    // Widens the content by the scroll bar, fills it with the viewport and shows the list in it.
    void attach(juce::Component& content);
    void grow(int dx, int dy);
    // A list of height y or more takes height y and scrolls.
    void fitHeight(int y);

    HxComponent& getList() const { return *list; }
    juce::Viewport* getViewport() const { return viewport; }

private:
    HxComponent* list = nullptr;
    juce::Viewport* viewport = nullptr;
};
