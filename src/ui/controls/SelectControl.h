#pragma once

#include "ui/controls/ClickControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <unordered_map>

class HxComponent;
class ValueAdapter;

// A drop-down selector bound to an indexed state: shows a caption and the text of the current choice; a
// press opens a menu of the choices with the current one ticked and highlighted, and a choice sets the
// state. An item with id k stands for index k - 1. The arrow keys step through the enabled choices and
// Return opens the menu.
class SelectControl : public ClickControl
{
public:
    using ValueTexts = std::unordered_map<int, juce::String>;
    using StringConverter = std::function<juce::String(int)>;

    SelectControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier);
    ~SelectControl() override;

    bool keyPressed(const juce::KeyPress& key) override;
    bool keyStateChanged(bool isKeyDown) override;
    // On while the menu is open.
    bool isOn() const override;
    void clicked(juce::ModifierKeys modifiers) override;
    virtual void stepSelection(int delta, bool wrap);
    virtual void showPopup();
    virtual void hidePopup();

    // The choices and the texts of values that no item names.
    void setItems(juce::PopupMenu newItems, ValueTexts newValueTexts);
    // The text of a value index: its first item's text without menu markup, else its extra text, else
    // "Not found: " and the index. Follows later setItems calls.
    StringConverter createStringConverterFromItemValues() const;

    // What the menu shows: the items with the current one ticked, or a single disabled "No choice".
    juce::PopupMenu createPopupMenu() const;

    static void popupMenuFinished(int result, SelectControl* control);

    bool wrapAround = false;
    std::function<void()> onShowPopup;

private:
    StringConverter internCreateStringConverterFromItemValues() const;
    int currentItemId() const;
    void postControlStateUpdate();

    juce::PopupMenu items;
    ValueTexts valueTexts;
    int itemsVersion = -1;
    std::unordered_map<int, bool> selectable;
    bool popupShown = false;
};

// A select control filling `parent`, bound to `adapter` (not owned), with its background, caption, value
// text and arrow.
SelectControl& createSelectControl(ValueAdapter& adapter, HxComponent& parent, const juce::String& caption,
                                   const juce::String& tip, juce::PopupMenu items,
                                   SelectControl::ValueTexts valueTexts);
