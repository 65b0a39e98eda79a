/*
 * Checks CompositeControl, which holds ControlElements by name or index as its children. A value
 * change reaches the elements, then onValueChange, then a relayout. A state change reaches
 * onControlStateChange first and then the elements. Every loop stops once a callback deletes the
 * control. Each element takes the variant modulo its own count, and the default size comes from
 * the elements or from a ControlLayout. LoggingElement and LoggingComposite write into one shared
 * log, so the order of events shows.
 */
#include "ui/controls/CompositeControl.h"

#include "ui/UiDomainInstance.h"
#include "ui/base/LambdaControlLayout.h"
#include "ui/base/TopLeft.h"
#include "ui/controls/ControlStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Logs value and state changes, variant changes and applied styles under its name, then runs an action.
class LoggingElement : public ControlElement
{
public:
    // Logs under its name and reports an optional default size, so tests can see which element
    // acted and how sizes combine.
    LoggingElement(ServiceProvider& services, juce::StringArray& eventLog, juce::String elementName,
                   std::optional<juce::Point<int>> size = std::nullopt)
        : ControlElement(services), log(eventLog), name(std::move(elementName)), defaultSize(size)
    {
    }

    // Logs before the base class runs, then runs onValue, where a test may delete the whole
    // control.
    void valueChanged(ValueAdapter& value, StateUpdateContext context) override
    {
        log.add(name + " value");
        ControlElement::valueChanged(value, context);
        if (auto const action = onValue) // a copy: the action may delete this element
            action();
    }

    void controlStateChanged() override
    {
        log.add(name + " state");
        ControlElement::controlStateChanged();
        if (auto const action = onState)
            action();
    }

    // Logs the variant index, showing which variant each element took.
    void applyStyle() override { log.add(name + " style " + juce::String(getVariantIndex())); }
    std::optional<juce::Point<int>> getDefaultSize() const override { return defaultSize; }

    juce::StringArray& log;
    juce::String name;
    std::optional<juce::Point<int>> defaultSize;
    std::function<void()> onValue;
    std::function<void()> onState;
};

// Logs its own value change, relayouts and variant count.
class LoggingComposite : public CompositeControl
{
public:
    LoggingComposite(ServiceProvider& services, ValueAdapterCarrier carrier, juce::StringArray& eventLog,
                     ControlLayout* controlLayout = nullptr)
        : CompositeControl(services, std::move(carrier), controlLayout), log(eventLog)
    {
    }

    // Logs each relayout before doing it.
    void layoutElements() override
    {
        log.add("layout");
        CompositeControl::layoutElements();
    }

    juce::StringArray& log;
};

class CompositeControlTest : public ::testing::Test
{
public:
    // The control receives a bare pointer; the returned one serves only for checks.
    LoggingElement* add(CompositeControl& control, ElementId const& id, juce::String name,
                        std::optional<juce::Point<int>> size = std::nullopt)
    {
        auto* element = new LoggingElement(ui.services(), log, std::move(name), size);
        control.addElement(id, element);
        return element;
    }

    // A composite bound to bandOn with A under BACK and B under LABEL and both callbacks logging.
    // The log is cleared so only later events show.
    std::unique_ptr<LoggingComposite> makeBound()
    {
        auto control = std::make_unique<LoggingComposite>(ui.services(), &bandOn(), log);
        control->setSize(40, 20);
        a = add(*control, ElementNames::BACK, "A");
        b = add(*control, ElementNames::LABEL, "B");
        control->onValueChange = [this](ValueAdapter&, StateUpdateContext) { log.add("onValueChange"); };
        control->onControlStateChange = [this](ControlState) { log.add("onControlStateChange"); };
        log.clear();
        return control;
    }

    // Moves bandOn to its next index, which is a value change for every control bound to it.
    void flip() { bandOn().setIndex(bandOn().getNextIndex(), {}); }
    ValueAdapter& bandOn() const { return ui.instance.uiDocument().bandOn; }

    UiDomainInstance ui;
    ControlStyles& sheet = ui.registerSheet(std::make_unique<ControlStyles>());
    juce::StringArray log;
    LoggingElement* a = nullptr;
    LoggingElement* b = nullptr;
};
} // namespace

TEST_F(CompositeControlTest, RegistersElementsByNameAndByIndex)
{
    // No value and no layout: only the element registry is under test.
    CompositeControl control(ui.services(), {}, nullptr);
    auto* third = add(control, 3, "third");
    // Only index 3 is taken, and the name BACK is not registered yet.
    EXPECT_EQ(control.getElement(1), nullptr);
    EXPECT_EQ(control.getElement(3), third);
    EXPECT_EQ(control.getElement(4), nullptr);
    EXPECT_EQ(control.getElement(juce::Identifier("BACK")), nullptr);

    auto* first = add(control, juce::Identifier("BACK"), "first");
    auto* second = add(control, ElementNames::BACK, "second");
    // A lookup by name gives the latest element added under it. getElements lists all three in
    // adding order, and as children they keep that order too, so second is at 2.
    EXPECT_EQ(control.getElement(ElementNames::BACK), second);
    EXPECT_EQ(control.getElements(), (std::vector<ControlElement*>{third, first, second}));
    EXPECT_EQ(first->getParentComponent(), &control);
    EXPECT_EQ(control.getIndexOfChildComponent(second), 2);
    EXPECT_EQ(second->getParentControl(), &control);
}

TEST_F(CompositeControlTest, AValueChangeReachesTheElementsThenTheCompositeThenTheLayout)
{
    auto control = makeBound();
    control->relayoutOnValueChange = true;
    flip();
    // Values go to the elements first, then the composite's callback, then the layout.
    EXPECT_EQ(log.joinIntoString(", "), "A value, B value, onValueChange, layout");
}

TEST_F(CompositeControlTest, AStateChangeReachesTheCompositeThenTheElementsThenTheLayout)
{
    auto control = makeBound();
    control->relayoutOnStateChange = true;
    control->setControlState(ControlState::OVER, ControlState::NORMAL);
    // States go the other way round: the composite's callback comes before the elements.
    EXPECT_EQ(log.joinIntoString(", "), "onControlStateChange, A state, B state, layout");
}

// Each step arms one callback to reset the owning pointer and triggers it. The log must stop right
// there: no later element, callback or layout. The armed callbacks replace the logging ones, so
// the composite's own entry is missing where its callback deletes the control.
TEST_F(CompositeControlTest, ACallbackDeletingTheControlEndsEveryLoop)
{
    struct Step
    {
        char const* name;
        std::function<void(LoggingComposite&, std::unique_ptr<LoggingComposite>&)> arm;
        std::function<void(CompositeControlTest&, LoggingComposite&)> trigger;
        char const* expected;
    };
    auto const onValue = [](CompositeControlTest& t, LoggingComposite&) { t.flip(); };
    auto const onState = [](CompositeControlTest&, LoggingComposite& c)
    { c.setControlState(ControlState::DOWN, ControlState::NORMAL); };
    for (auto const &step :
         {
             Step{"element value",
                  [](auto&, auto&owner) {
                      // Element 0 is A, so B must never log.
                      static_cast<LoggingElement*>(owner->getElements()[0])->onValue = [&] { owner.reset(); };
                  },
                  onValue, "A value"},
             Step{"onValueChange",
                  [](auto&c, auto&owner)
                  { c.onValueChange = [&](ValueAdapter&, StateUpdateContext) { owner.reset(); }; },
                  onValue, "A value, B value"},
             Step{"onControlStateChange",
                  [](auto&c, auto&owner) { c.onControlStateChange = [&](ControlState) { owner.reset(); }; },
                  onState, ""},
             Step{"element state",
                  [](auto&, auto&owner) {
                      static_cast<LoggingElement*>(owner->getElements()[0])->onState = [&] { owner.reset(); };
                  },
                  onState, "onControlStateChange, A state"},
         })
    {
        auto control = makeBound();
        // Both relayout flags are on, so a layout run after the deletion would show in the log.
        control->relayoutOnValueChange = control->relayoutOnStateChange = true;
        // The trigger needs the object while control is reset during it, so a plain reference is
        // taken first.
        auto& raw = *control;
        step.arm(raw, control);
        step.trigger(*this, raw);
        EXPECT_EQ(control, nullptr) << step.name;
        EXPECT_EQ(log.joinIntoString(", "), step.expected) << step.name;
        log.clear();
    }
}

TEST_F(CompositeControlTest, EachElementTakesTheVariantModuloItsOwnCount)
{
    CompositeControl control(ui.services(), {}, nullptr);
    // three has three variants, two has two, and one has only the single empty variant it starts
    // with. The control itself has three, so index 2 is allowed.
    auto* three = add(control, 0, "three");
    auto* two = add(control, 1, "two");
    auto* one = add(control, 2, "one");
    three->setStyle(&ControlStyles::threeVariants);
    two->setStyle(&ControlStyles::twoVariants);
    control.setStyle(&ControlStyles::threeVariants);
    log.clear();

    control.setVariant(1);
    // 1 mod 3 = 1 and 1 mod 2 = 1. For one, 1 mod 1 = 0 is no change, so it logs nothing.
    EXPECT_EQ(log.joinIntoString(", "), "three style 1, two style 1");
    log.clear();
    control.setVariant(2);
    // 2 mod 3 = 2 and 2 mod 2 = 0, while one stays at 0.
    EXPECT_EQ(log.joinIntoString(", "), "three style 2, two style 0");
    EXPECT_EQ(one->getVariantIndex(), 0);
}

TEST_F(CompositeControlTest, WithoutALayoutElementsFillTheControlAndGiveItsDefaultSize)
{
    juce::Component parent;
    auto* control = new LoggingComposite(ui.services(), {}, log);
    // Without elements there is no size to give.
    EXPECT_EQ(control->getDefaultSize(), std::nullopt);
    add(*control, 0, "wide", juce::Point<int>(40, 10));
    auto* tall = add(*control, 1, "tall", juce::Point<int>(20, 30));
    // The larger width and the larger height of the elements: 40 from wide and 30 from tall.
    EXPECT_EQ(control->getDefaultSize(), juce::Point<int>(40, 30));

    control->addTo(parent, TopLeft(5, 5));
    EXPECT_EQ(control->getBounds(), juce::Rectangle<int>(5, 5, 40, 30));
    // Without a layout every element fills the whole control.
    EXPECT_EQ(tall->getBounds(), juce::Rectangle<int>(0, 0, 40, 30));

    // The size does not change, so JUCE calls no resized(): addTo lays out itself.
    log.clear();
    control->addTo(parent, TopLeft(7, 7));
    // A single layout pass, from addTo itself.
    EXPECT_EQ(log.joinIntoString(", "), "layout");
    delete control;
}

TEST_F(CompositeControlTest, ALayoutPlacesTheElementsAndGivesTheDefaultSize)
{
    // The layout puts LABEL in the top 10 rows. The default size is LABEL's own, with a fallback
    // of 50 by 25.
    auto* layout = new LambdaControlLayout(
        [](LambdaControlLayout& l)
        {
            l.setElementBounds(ElementNames::LABEL, l.getLocalBounds().removeFromTop(10));
            l.setElementBounds(ElementNames::SHADOW, {1, 2, 3, 4}); // no such element
        },
        [](LambdaControlLayout const& l) {
            return l.getElementDefaultSize(ElementNames::LABEL, {50, 25});
        });
    CompositeControl control(ui.services(), {}, layout);
    // Building the composite attaches the layout to it.
    EXPECT_EQ(layout->control, &control);
    // No LABEL element yet, so the fallback applies.
    EXPECT_EQ(control.getDefaultSize(), juce::Point<int>(50, 25));
    auto* label = add(control, ElementNames::LABEL, "label", juce::Point<int>(30, 12));
    // Once LABEL exists, its own default size of 30 by 12 wins over the fallback.
    EXPECT_EQ(control.getDefaultSize(), juce::Point<int>(30, 12));
    control.setSize(60, 30);
    // The resize ran the layout: full width 60, top 10 rows.
    EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(0, 0, 60, 10));
    EXPECT_EQ(layout->getBounds(ElementNames::LABEL), juce::Rectangle<int>(0, 0, 60, 10));
    // Bounds set for a name with no element are not kept.
    EXPECT_EQ(layout->getBounds(ElementNames::SHADOW), std::nullopt);
    EXPECT_EQ(layout->getBounds(7), std::nullopt);
    // With no element and no fallback, there is no default size.
    EXPECT_EQ(layout->getElementDefaultSize(ElementNames::SHADOW), std::nullopt);
}
