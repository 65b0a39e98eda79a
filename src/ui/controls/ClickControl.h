#pragma once

#include "ui/controls/CompositeControl.h"

#include <functional>
#include <type_traits>

// The toolkit's button: a press and release over it (or the press alone, with clickOnPress) with any
// button is a click, which its subclass handles in clicked() and then onClick. A disabled control, or one
// in a disabled parent, never clicks, and neither does a gesture with control, alt and command held.
class ClickControl : public CompositeControl
{
public:
    // Takes the layout (may be null: the elements fill the control).
    ClickControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier, ControlLayout* layout = nullptr);

    void mouseDown(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;
    virtual void clicked(juce::ModifierKeys) {}

    // Runs f, without the modifier keys, on every click. An empty function leaves onClick empty.
    template <class F>
    void setOnClick(F f)
    {
        if constexpr (std::is_constructible_v<bool, F const&>)
            if (!static_cast<bool>(f))
            {
                onClick = nullptr;
                return;
            }
        onClick = [f = std::move(f)](juce::ModifierKeys) { f(); };
    }

    void click(juce::ModifierKeys modifiers);

    bool clickOnPress = false;
    std::function<void(juce::ModifierKeys)> onClick;
};
