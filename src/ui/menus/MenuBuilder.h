#pragma once

#include "shell/ServiceProviderCarrier.h"
#include "ui/base/Configurable.h"
#include "ui/menus/MenuItemSetup.h"
#include "ui/style/StyleWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class HxLookAndFeel;

// Adds rows to a popup menu and frames them with invisible layout marks (section headers whose text
// starts with the look-and-feel's mark prefix): a top mark before the first row unless a header came
// first, a bottom mark when the menu is taken.
class MenuBuilder : public ServiceProviderCarrier, public Configurable
{
public:
    // A standalone builder with a new, empty menu of its own; the style is the base of item icons.
    explicit MenuBuilder(ServiceProvider& serviceProvider, StyleWrapper const& style = {});
    // A builder on someone else's menu, with an empty style.
    MenuBuilder(ServiceProvider& serviceProvider, juce::PopupMenu& target);
    ~MenuBuilder() override;

    ConfigurableKind const& kind() const override;

    // An item row; an item with icons becomes a row whose icon carries one coloured drawing per row
    // state, its text prefixed with the icon's width.
    void addItem(const juce::String& text, int itemId, const MenuItemSetup& setup, bool isEnabled,
                 bool isTicked);
    void addSectionHeader(const juce::String& title);
    void addSeparator();
    void addTopMark();
    void addBottomMark();
    void addSpacer(int height);

    // The rows built so far, ended with a bottom mark; the builder starts again with an empty menu.
    juce::PopupMenu takeMenu();

    // Callers that number their own items read this and raise it by one per item.
    int nextItemId = 1;

private:
    void beginRow();
    AttributeList iconStyle(const MenuItemSetup& setup) const;
    std::unique_ptr<juce::DrawableComposite> createIcon(const MenuItemSetup& setup) const;
    void addMark(const juce::String& code, bool ticked);

    HxLookAndFeel& lookAndFeel;
    std::unique_ptr<juce::PopupMenu> ownMenu;
    juce::PopupMenu& menu;
    bool hasItems = false;
    bool lastWasMark = false;
};
