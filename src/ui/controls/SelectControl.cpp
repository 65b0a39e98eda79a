/*
 * Implements a drop-down selector over an indexed value, where a menu item id k stands for value
 * index k - 1. setItems records which indices are selectable and bumps a version counter. The
 * value label reads its text through a converter that rebuilds its lookup whenever that version
 * changes. A press or Return opens the menu asynchronously; the result callback closes it and
 * writes the chosen index. popupShown drives the ON state, and state refreshes are posted to the
 * message thread rather than run inline.
 */
#include "ui/controls/SelectControl.h"

#include "resources/EmbeddedResources.h"
#include "shell/ServiceProvider.h"
#include "state/ValueAdapter.h"
#include "ui/base/Bounds.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/SvgElement.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/PopupCloseClickAbsorber.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include <cstdint>
#include <memory>

namespace
{
// Shown as the single disabled row when the menu has nothing to choose.
constexpr auto noChoiceText = "No choice";

HxLookAndFeel& lookAndFeelOf(ServiceProvider const& services)
{
    return services.getService<HxLookAndFeel>(ServiceDomain::ui);
}

// Every item of the menu and its sub-menus, in order.
template <typename Visit>
void forEachItem(const juce::PopupMenu& menu, Visit&& visit)
{
    // The true flag makes the iterator walk into sub-menus as well.
    for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
        visit(it.getItem());
}

// The arrow points down while the menu is closed and up while it is open (the ON states).
SvgElement::Sources arrowSources()
{
    const auto down = SvgSource::of(EmbeddedResources::menu_down_1a_svg);
    const auto up = SvgSource::of(EmbeddedResources::menu_up_1a_svg);
    return {down, down, down, up, up, up, down};
}

// Whether the menu has a top-level row other than separators.
bool hasChoosableRow(const juce::PopupMenu& menu)
{
    // Only top-level rows are checked; an empty menu, or one made only of separators, returns
    // false.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (!it.getItem().isSeparator)
            return true;
    return false;
}
} // namespace

SelectControl::SelectControl(ServiceProvider& serviceProvider, ValueAdapterCarrier carrier)
    : ClickControl(serviceProvider, std::move(carrier))
{
    setLookAndFeel(&lookAndFeelOf(serviceProvider));
    // hasOnState is set before the first updateControlState, so the initial state already takes
    // isOn into account.
    hasOnState = true;
    updateControlState();
    // The menu opens on the press rather than on the release.
    clickOnPress = true;
    setWantsKeyboardFocus(true);
}

SelectControl::~SelectControl() = default;

bool SelectControl::keyPressed(const juce::KeyPress& key)
{
    // Any key with a modifier is left unhandled, so shortcuts pass on.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;
    if (key.isKeyCode(juce::KeyPress::upKey) || key.isKeyCode(juce::KeyPress::leftKey))
        stepSelection(-1, wrapAround);
    else if (key.isKeyCode(juce::KeyPress::downKey) || key.isKeyCode(juce::KeyPress::rightKey))
        stepSelection(1, wrapAround);
    else if (key.isKeyCode(juce::KeyPress::returnKey))
    {
        // Return while the menu is open does nothing but still counts as handled.
        if (!popupShown)
            showPopup();
    }
    else
        return false;
    return true;
}

bool SelectControl::keyStateChanged(bool isKeyDown)
{
    // A release is never consumed; a change while an arrow key is held is, so it does not travel
    // further.
    if (!isKeyDown)
        return false;
    for (const int key :
         {juce::KeyPress::upKey, juce::KeyPress::leftKey, juce::KeyPress::downKey, juce::KeyPress::rightKey})
        if (juce::KeyPress::isKeyCurrentlyDown(key))
            return true;
    return false;
}

bool SelectControl::isOn() const
{
    return popupShown;
}

void SelectControl::clicked(juce::ModifierKeys)
{
    grabKeyboardFocus();
    showPopup();
}

// Walks from the current index in steps of delta, at most one full round. It skips indices that
// setItems did not record or whose item is disabled, and stops at the first enabled one. Without
// an adapter nothing happens.
void SelectControl::stepSelection(int delta, bool wrap)
{
    auto* adapter = getValueAdapter();
    if (adapter == nullptr)
        return;
    // With no values, steps is 0 and the loop never runs, so the modulo below never divides by
    // zero.
    const int steps = adapter->getNumValues();
    const int current = adapter->getIndex();
    // A stored index may be any 32-bit number: the steps are counted in 64 bits, and at most one round.
    for (std::int64_t step = 1; step <= steps; ++step)
    {
        // step is 64-bit, so the sum cannot overflow, for example with current at the int maximum
        // and delta 1.
        auto index = current + step * delta;
        if (wrap)
            index = (index % steps + steps) % steps;
        // Without wrap the walk ends at either end; with wrap it ends on coming back to the
        // current index.
        if (index < 0 || index >= steps || index == current)
            return;
        const auto candidate = static_cast<int>(index);
        if (const auto found = selectable.find(candidate); found != selectable.end() && found->second)
        {
            adapter->setIndex(candidate, StateUpdateContext{});
            return;
        }
    }
}

void SelectControl::showPopup()
{
    // Marks the menu open and remembers whether it already was, so the state update is posted only
    // on a real opening.
    const bool wasShown = std::exchange(popupShown, true);
    // The hook runs before the menu is built, so items it sets appear in this menu.
    if (onShowPopup)
        onShowPopup();

    auto menu = createPopupMenu();
    const int current = currentItemId();
    auto* absorber = getServices().findService<PopupCloseClickAbsorber>(ServiceDomain::ui);
    jassert(absorber != nullptr);
    if (absorber != nullptr)
        absorber->openFor(*this, [] {}, {});
    // Returns at once; popupMenuFinished gets the chosen id later, or a null control if this
    // component was deleted meanwhile. An initially selected item of 0 highlights nothing.
    menu.showMenuAsync(juce::PopupMenu::Options()
                           .withTargetComponent(this)
                           .withMinimumWidth(getWidth())
                           .withInitiallySelectedItem(current),
                       juce::ModalCallbackFunction::forComponent(&SelectControl::popupMenuFinished, this));

    if (!wasShown)
        postControlStateUpdate();
}

juce::PopupMenu SelectControl::createPopupMenu() const
{
    // A copy, so the ticks never touch the stored items.
    auto menu = items;
    if (hasChoosableRow(menu))
    {
        const int current = currentItemId();
        for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
            if (auto& item = it.getItem(); item.itemID >= 1)
                item.isTicked = item.itemID == current;
    }
    else
        menu.addItem(1, noChoiceText, false, false);
    // The menu gets this control's look and feel.
    menu.setLookAndFeel(&getLookAndFeel());
    return menu;
}

int SelectControl::currentItemId() const
{
    const auto* adapter = getValueAdapter();
    // An index outside the steps (a stored value kept as it was) names no item.
    if (adapter == nullptr || adapter->getIndex() < 0 || adapter->getIndex() >= adapter->getNumValues())
        return 0;
    // For example, index 2 gives id 3; 0 means no item.
    return adapter->getIndex() + 1;
}

void SelectControl::hidePopup()
{
    // Only a shown menu is hidden. When popupMenuFinished calls this after an earlier hidePopup,
    // it finds the flag already cleared and returns.
    if (!std::exchange(popupShown, false))
        return;
    // Closes every active popup menu, not only this control's.
    juce::PopupMenu::dismissAllActiveMenus();
    postControlStateUpdate();
}

void SelectControl::popupMenuFinished(int result, SelectControl* control)
{
    if (control == nullptr)
        return;
    control->hidePopup();
    // A result of 0 (dismissed) or an id outside 1..steps leaves the value as it was; id k sets
    // index k - 1.
    if (auto* adapter = control->getValueAdapter();
        adapter != nullptr && result >= 1 && result <= adapter->getNumValues())
        adapter->setIndex(result - 1, StateUpdateContext{});
}

void SelectControl::setItems(juce::PopupMenu newItems, ValueTexts newValueTexts)
{
    items = std::move(newItems);
    valueTexts = std::move(newValueTexts);
    // The version changes even without an adapter, so every converter rebuilds on its next call.
    ++itemsVersion;

    auto* adapter = getValueAdapter();
    if (adapter == nullptr)
        return;
    const int steps = adapter->getNumValues();
    // Ids outside 1..steps are ignored. For a repeated id, emplace keeps the enabled flag of the
    // first item visited.
    selectable.clear();
    forEachItem(items,
                [&](const juce::PopupMenu::Item& item)
                {
                    if (item.itemID >= 1 && item.itemID <= steps)
                        selectable.emplace(item.itemID - 1, item.isEnabled);
                });
}

SelectControl::StringConverter SelectControl::createStringConverterFromItemValues() const
{
    struct Cache
    {
        int version = -1;
        StringConverter converter;
    };
    // Shared, so copies of the returned function share one cache. The function holds this, so it
    // must not outlive the control.
    auto cache = std::make_shared<Cache>();
    return [this, cache](int index)
    {
        // If setItems was never called, both versions are -1, the converter stays empty and the
        // text is empty.
        if (cache->version != itemsVersion)
        {
            cache->version = itemsVersion;
            cache->converter = internCreateStringConverterFromItemValues();
        }
        return cache->converter ? cache->converter(index) : juce::String();
    };
}

SelectControl::StringConverter SelectControl::internCreateStringConverterFromItemValues() const
{
    auto* adapter = getValueAdapter();
    const int steps = adapter != nullptr ? adapter->getNumValues() : 0;
    const auto& resources = lookAndFeelOf(getServices()).getResources();
    auto texts = std::make_shared<ValueTexts>();
    forEachItem(items,
                [&](const juce::PopupMenu::Item& item)
                {
                    if (item.itemID >= 1 && item.itemID <= steps)
                        texts->emplace(item.itemID - 1, resources.stripMarkup(item.text));
                });
    for (const auto& [index, text] : valueTexts)
        texts->emplace(index, text);
    return [texts](int index)
    {
        const auto found = texts->find(index);
        // For example, a missing index 7 gives "Not found: 7".
        return found != texts->end() ? found->second : "Not found: " + juce::String(index);
    };
}

void SelectControl::postControlStateUpdate()
{
    // Runs later on the message thread; if the control is deleted first, the safe pointer is null
    // and nothing happens.
    juce::MessageManager::callAsync(
        [self = juce::Component::SafePointer<SelectControl>(this)]
        {
            if (self != nullptr)
                self->updateControlState();
        });
}

SelectControl& createSelectControl(ValueAdapter& adapter, HxComponent& parent, const juce::String& caption,
                                   const juce::String& tip, juce::PopupMenu items,
                                   SelectControl::ValueTexts valueTexts)
{
    auto& services = parent.getServices();
    // The carrier is not owning, so the caller keeps the adapter alive.
    auto* control = new SelectControl(services, ValueAdapterCarrier(&adapter));
    // The items are set while the adapter is already bound, so the selectable indices are
    // recorded.
    control->setItems(std::move(items), std::move(valueTexts));
    control->addElement(ElementNames::BACK, new BackgroundElement(services, &BaseStyles::selectBack));
    control->addElement(ElementNames::LABEL, new LabelElement(services, caption, &BaseStyles::selectCaption));
    control->addElement(
        ElementNames::VALUE,
        new LabelElement(services, control->createStringConverterFromItemValues(), &BaseStyles::selectValue));
    control->addElement(ElementNames::FRONT,
                        new SvgElement(services, arrowSources(), &BaseStyles::selectArrow));
    control->setTip(tip);
    control->setLookAndFeel(&lookAndFeelOf(services));
    // Fills the parent's whole area.
    control->addTo(parent, Bounds(0, 0, parent.getWidth(), parent.getHeight()));
    return *control;
}
