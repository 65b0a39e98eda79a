#pragma once

#include "state/StateUpdateContext.h"
#include "ui/base/ConfigurableElement.h"
#include "ui/controls/ControlState.h"
#include "ui/controls/MouseStateHandler.h"
#include "ui/controls/ParameterControl.h"
#include "ui/style/ControlStateValuesProvider.h"

#include <functional>
#include <memory>

class ValueAdapter;

// The base of every element and control of the toolkit. Its ControlState comes from the mouse, the bound
// value's on state and enablement, and selects the style attributes it paints with. An element inside a
// composite control has no mouse tracking and no value of its own: it shows the control's.
class ControlElement : public ConfigurableElement, public ParameterControl
{
public:
    explicit ControlElement(ServiceProvider& serviceProvider);

    virtual void setParentControl(ControlElement* parent);
    virtual ValueAdapter* getValueAdapter() const;
    ValueAdapter* getParameterValueAdapter() const override { return getValueAdapter(); }
    virtual MouseState getMouseState() const;
    virtual bool isOn() const;
    virtual ControlState getControlState() const;
    virtual void setControlState(ControlState newState, ControlState oldState);
    virtual void updateControlState();
    // Called by the element's MouseStateHandler after its state changed.
    virtual void mouseStateChanged();
    virtual void controlStateChanged();
    void applyStyle() override { repaint(); }
    virtual void valueChanged(ValueAdapter& value, StateUpdateContext context);
    std::optional<int> getParameterIndex() const override { return std::nullopt; }

    void mouseEnter(juce::MouseEvent const& event) override;
    void mouseExit(juce::MouseEvent const& event) override;
    void mouseDown(juce::MouseEvent const& event) override;
    void mouseDrag(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;
    void enablementChanged() override { updateControlState(); }

    // Whether the current variant holds the state's attribute, of whatever type.
    template <AttributeType N>
    std::function<bool(ControlState)>
    attributeChecker(ControlStateValuesProvider<ConfigurableAttribute<N> const&> const& attributes) const
    {
        return [this, &attributes](ControlState state) { return holds(attributes, state); };
    }

    // The attribute of the state, or of the first state down the fallback chain that the style sets; the
    // type's default when none is set, or when the one found holds a value of another type.
    template <AttributeType N>
    AttributeValueType<N> const&
    getStateValue(ControlState state,
                  ControlStateValuesProvider<ConfigurableAttribute<N> const&> const& attributes) const;

    juce::Colour
    getStateColour(ControlState state,
                   ControlStateValuesProvider<ConfigurableAttribute<AttributeType::COLOUR> const&> const&
                       attributes) const
    {
        return getStateValue(state, attributes);
    }
    Palette
    getStatePalette(ControlState state,
                    ControlStateValuesProvider<ConfigurableAttribute<AttributeType::PALETTE> const&> const&
                        attributes) const
    {
        return getStateValue(state, attributes);
    }
    float getStateFloat(ControlState state,
                        ControlStateValuesProvider<ConfigurableAttribute<AttributeType::FLOAT> const&> const&
                            attributes) const
    {
        return getStateValue(state, attributes);
    }

    MouseStateHandler* getMouseStateHandler() const { return mouseStateHandler.get(); }
    ControlElement* getParentControl() const { return parentControl; }

    bool hasOnState = false;
    std::function<void(MouseState)> onMouseStateChange;
    std::function<void(ControlState)> onControlStateChange;

protected:
    // Gives the element mouse tracking of its own; it then takes clicks for itself and its children.
    void installMouseStateHandler();

private:
    std::unique_ptr<MouseStateHandler> mouseStateHandler;
    ControlElement* parentControl = nullptr;
    ControlState controlState = ControlState::NORMAL;

    template <AttributeType N>
    bool holds(ControlStateValuesProvider<ConfigurableAttribute<N> const&> const& attributes,
               ControlState state) const
    {
        return currentVariant().find(attributes.get(state).getId()) != nullptr;
    }

    AttributeList const& currentVariant() const
    {
        return getVariants()[static_cast<size_t>(getVariantIndex())];
    }
    // Outside the table, a state is asked about NORMAL.
    static size_t index(ControlState state);
};

template <AttributeType N>
AttributeValueType<N> const& ControlElement::getStateValue(
    ControlState state, ControlStateValuesProvider<ConfigurableAttribute<N> const&> const& attributes) const
{
    auto const& variant = currentVariant();
    auto s = static_cast<ControlState>(index(state));
    for (;;)
    {
        if (auto const* stored = variant.find(attributes.get(s).getId()))
        {
            auto const* value = stored->template get<N>();
            return value != nullptr ? *value : AttributeValue::defaultValue<N>();
        }
        auto const next = fallbackState(s);
        if (next == s)
            return AttributeValue::defaultValue<N>();
        s = next;
    }
}
