#pragma once

#include "shell/Service.h"
#include "ui/menus/MenuCloseListener.h"
#include "ui/menus/MenuLayoutMark.h"
#include "ui/menus/MenuWindowHandler.h"
#include "ui/menus/UiResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

// Measures and paints every popup menu: item texts may carry markup prefixes (see UiResources) that pick a
// header style, make an invisible spacer row, add width, set a minimum width, a height or colours. Also
// keeps the open menu windows and hands each top-level window to the menu-close listener its target
// carries. Everything but popup menus keeps JUCE's LookAndFeel_V1 look.
class HxLookAndFeel : public juce::LookAndFeel_V1,
                      public MenuLayoutMark,
                      public Service,
                      private juce::MultiTimer
{
public:
    TOVREL_SERVICE_INTERFACE(HxLookAndFeel)

    using MenuCloseListener = ::MenuCloseListener;
    using MenuWindowListener = ::MenuWindowListener;
    using MenuWindowHandler = ::MenuWindowHandler;

    enum ColourIds
    {
        menuOutlineColourId = 100,
        menuSeparatorColourId = 101,
        menuBackgroundColourId = 102,
        boxedHeaderTextColourId = 104,
        boxedHeaderBackgroundColourId = 105,
        tickedTextColourId = 107,
        inactiveTextColourId = 108,
        inactiveTickedTextColourId = 109
    };

    explicit HxLookAndFeel(ServiceProvider& provider);
    ~HxLookAndFeel() override;

    const UiResources& getResources() const { return resources; }
    void setResources(UiResources newResources) { resources = std::move(newResources); }
    MenuWindowHandler& getMenuWindows() { return menuWindows; }

    void drawPopupMenuBackground(juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                           const juce::String& text, const juce::String& shortcutKeyText,
                           const juce::Drawable* icon, const juce::Colour* textColour) override;
    void drawPopupMenuItemWithOptions(juce::Graphics& g, const juce::Rectangle<int>& area, bool isHighlighted,
                                      const juce::PopupMenu::Item& item,
                                      const juce::PopupMenu::Options& options) override;
    void drawPopupMenuSectionHeader(juce::Graphics& g, const juce::Rectangle<int>& area,
                                    const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                   int& idealWidth, int& idealHeight) override;
    void preparePopupMenuWindow(juce::Component& window) override;
    bool shouldPopupMenuScaleWithTargetComponent(const juce::PopupMenu::Options& options) override;
    int getPopupMenuBorderSize() override;
    void drawPopupMenuColumnSeparatorWithOptions(juce::Graphics& g, const juce::Rectangle<int>& bounds,
                                                 const juce::PopupMenu::Options& options) override;
    int getPopupMenuColumnSeparatorWidthWithOptions(const juce::PopupMenu::Options& options) override;

    // Draws the layer of a layered icon that belongs to the row's state, placed by the codes in the icon's
    // name; true when the icon stands in for the tick.
    bool drawMenuIcon(juce::Graphics& g, bool isActive, bool isHighlighted, bool isTicked,
                      const juce::Drawable& icon, juce::Rectangle<int> area, juce::Rectangle<int> textArea);

    static constexpr int windowFocusDelayMs = 100;

private:
    void measureLayoutMark(const juce::String& text, int& idealWidth, int& idealHeight) const;
    void timerCallback(int timerId) override;

    MenuWindowHandler menuWindows;
    MenuCloseListener::Ptr pendingCloseListener;
    UiResources resources;
    // Windows waiting for their keyboard focus, by timer id: the timers stop with the look-and-feel.
    std::map<int, juce::Component::SafePointer<juce::Component>> windowsAwaitingFocus;
    int nextFocusTimerId = 0;
};
