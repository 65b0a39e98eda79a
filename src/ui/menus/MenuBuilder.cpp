#include "ui/menus/MenuBuilder.h"

#include "shell/ServiceProvider.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/style/Attributes.h"

MenuBuilder::MenuBuilder(ServiceProvider& serviceProvider, StyleWrapper const& style)
    : ServiceProviderCarrier(&serviceProvider),
      lookAndFeel(serviceProvider.getService<HxLookAndFeel>(ServiceDomain::ui)),
      ownMenu(std::make_unique<juce::PopupMenu>()), menu(*ownMenu)
{
    setVariants(style.resolve(serviceProvider));
}

MenuBuilder::MenuBuilder(ServiceProvider& serviceProvider, juce::PopupMenu& target)
    : ServiceProviderCarrier(&serviceProvider),
      lookAndFeel(serviceProvider.getService<HxLookAndFeel>(ServiceDomain::ui)), menu(target)
{
}

ConfigurableKind const& MenuBuilder::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Attributes::MenuBuilder::kind);
    return effective;
}

MenuBuilder::~MenuBuilder() = default;

void MenuBuilder::addItem(const juce::String& text, int itemId, bool isEnabled, bool isTicked)
{
    beginRow();
    menu.addItem(itemId, text, isEnabled, isTicked);
}

void MenuBuilder::addSectionHeader(const juce::String& title)
{
    hasItems = true;
    lastWasMark = false;
    menu.addSectionHeader(title);
}

void MenuBuilder::addSeparator()
{
    beginRow();
    menu.addSeparator();
}

void MenuBuilder::addTopMark()
{
    addMark("t", true);
}

void MenuBuilder::addBottomMark()
{
    addMark("b", true);
}

void MenuBuilder::addSpacer(int height)
{
    addMark(juce::String(height), false);
}

juce::PopupMenu MenuBuilder::takeMenu()
{
    if (hasItems && !lastWasMark)
        addBottomMark();
    hasItems = false;
    lastWasMark = false;
    return std::exchange(menu, juce::PopupMenu());
}

void MenuBuilder::beginRow()
{
    if (!hasItems && !lastWasMark)
        addTopMark();
    hasItems = true;
    lastWasMark = false;
}

void MenuBuilder::addMark(const juce::String& code, bool ticked)
{
    lastWasMark = true;
    juce::PopupMenu::Item mark(lookAndFeel.getResources().layoutMarkPrefix + code);
    mark.itemID = 0;
    mark.isTicked = ticked;
    mark.isSectionHeader = true;
    menu.addItem(std::move(mark));
}
