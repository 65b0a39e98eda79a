/*
 * Shows a report given as a ValueTree of section trees in a scrolling dialog, and copies it to the
 * clipboard as tab-aligned text. createUi builds one Section of region texts per section tree.
 * layoutContent places each section's labels in a column, wraps its values beside them, then
 * either lets the list scroll or shrinks the dialog to fit. The Copy button builds plain text from
 * the raw report; any other button closes the dialog.
 */
#include "editor/SystemInformationDialog.h"

#include "ui/base/HxComponent.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/elements/RegionParser.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TextWrap.h"
#include "ui/style/UiConstants.h"

#include <limits>

namespace
{
// The property holding a section's heading; every other property is one name and value row.
const juce::Identifier sectionTitle("SectionTitle");
constexpr int tabWidth = 8;
constexpr auto rowIndent = "    ";

int ceilDivide(int value, int divisor)
{
    // Rounds up for positive values, e.g. ceilDivide(17, 8) = (17 + 7) / 8 = 3.
    return (value + divisor - 1) / divisor;
}

int widestRow(juce::ValueTree const& section)
{
    int widest = 0;
    for (int i = 0; i < section.getNumProperties(); ++i)
        if (auto const name = section.getPropertyName(i); name != sectionTitle)
            widest = std::max(widest, name.toString().length() + 6);
    return widest;
}
} // namespace

SystemInformationDialog::SystemInformationDialog(int dialogWidth, int dialogHeight, juce::String dialogTitle,
                                                 juce::StringArray buttonLabels, juce::ValueTree systemReport)
    : ButtonRowDialog(dialogWidth, dialogHeight, std::move(dialogTitle), std::move(buttonLabels)),
      report(std::move(systemReport))
{
}

void SystemInformationDialog::createUi(ServiceProvider& serviceProvider, juce::Component& parentLayer)
{
    ButtonRowDialog::createUi(serviceProvider, parentLayer);
    list.create(serviceProvider, *getContent());
    for (auto const& section : report)
        sections.push_back(createSection(section));
    // Attached only after every section's texts exist, because the list is sized and handed to the
    // viewport here.
    list.attach(*getContent());
}

// Report texts are data: their markup characters are shown, not read.
SystemInformationDialog::Section SystemInformationDialog::createSection(juce::ValueTree const& section)
{
    Section controls;
    auto& parent = list.getList();
    for (int i = 0; i < section.getNumProperties(); ++i)
    {
        auto const name = section.getPropertyName(i);
        auto const value = section.getProperty(name).toString();
        if (name == sectionTitle)
            controls.title = &createRegionText("[" + RegionParser::escape(value) + "|e]", &parent);
        else
        {
            controls.labels.push_back(
                &createRegionText(RegionParser::escape(name.toString()) + ":", &parent));
            controls.values.push_back(&createRegionText(RegionParser::escape(value), &parent));
            // The unescaped text is kept so wrapValue can measure and rewrap it; its index matches
            // labels and values.
            controls.valueTexts.add(value);
        }
    }
    return controls;
}

// Texts wrap at the list's listWidth, which leaves the scroll bar's margin free.
void SystemInformationDialog::layoutContent()
{
    auto const listWidth = list.getList().getWidth();
    int y = 0;
    for (auto const& section : sections)
        y = layoutSection(section, y, listWidth) + sectionSpacing;
    auto const listHeight = list.getList().getHeight();
    // Taller content makes the list that tall and the viewport scrolls. Shorter content shrinks
    // the dialog, e.g. list 400, content 300 gives grow(0, -100).
    if (y >= listHeight)
        list.fitHeight(y);
    else
        grow(0, y - listHeight);
}

int SystemInformationDialog::layoutSection(Section const& section, int y, int textWidth) const
{
    if (section.title != nullptr)
    {
        section.title->setTopLeftPosition(0, y);
        setTextWidth(*section.title, textWidth);
        y += section.title->getHeight();
    }
    int labelWidth = 0;
    for (auto* label : section.labels)
    {
        // Measured at unlimited width so each label stays on one line; the widest sets the value
        // column.
        setTextWidth(*label, std::numeric_limits<int>::max());
        labelWidth = std::max(labelWidth, label->getWidth());
    }
    // All rows of a section share this column: indent + widest label + columnGap.
    auto const valueColumn = indent + labelWidth + columnGap;
    for (size_t i = 0; i < section.labels.size(); ++i)
    {
        section.labels[i]->setTopLeftPosition(indent, y);
        auto& value = *section.values[i];
        // Clamped to 0 when the labels fill the whole width.
        wrapValue(value, section.valueTexts[static_cast<int>(i)], std::max(0, textWidth - valueColumn));
        value.setTopLeftPosition(valueColumn, y);
        // An empty value takes no height, but its row keeps the label's line.
        y += std::max(value.getHeight(), section.labels[i]->getHeight());
    }
    return y;
}

// No part of a value may be hidden: JUCE breaks lines only at white space, and a path has none.
void SystemInformationDialog::wrapValue(RegionClickControl& value, juce::String const& text, int width)
{
    auto* element = dynamic_cast<TextElement*>(value.getElement(ElementNames::FRONT));
    if (element == nullptr)
        return;
    // Measures a candidate line by laying it out unbounded, which overwrites the element's text.
    // That is why the final wrapped text is set afterwards.
    auto const lineWidth = [&](juce::String const& line)
    {
        element->setText(RegionParser::escape(line));
        setTextWidth(value, std::numeric_limits<int>::max());
        return static_cast<float>(value.getWidth());
    };
    auto const wrapped = TextWrap::atSpacesAndSeparators(text, lineWidth, static_cast<float>(width));
    element->setText(RegionParser::escape(wrapped));
    setTextWidth(value, width);
}

void SystemInformationDialog::grow(int dx, int dy)
{
    ButtonRowDialog::grow(dx, dy);
    list.grow(dx, dy);
}

void SystemInformationDialog::buttonPushed(ClickControl*, int index)
{
    // Copying leaves the dialog open; every other button closes it.
    if (index == copyButton)
        juce::SystemClipboard::copyTextToClipboard(copyText(report));
    else
        closeOnce();
}

void SystemInformationDialog::open()
{
    // The result is ignored, since closing needs no follow-up.
    DialogCallbackHandler::open([](int) {});
}

juce::String SystemInformationDialog::copyText(juce::ValueTree const& report)
{
    juce::StringArray lines;
    for (auto const& section : report)
    {
        if (section.hasProperty(sectionTitle))
            lines.add(section.getProperty(sectionTitle).toString());
        // Tab stop in columns of 8. For widest name length 11, widestRow gives 17, so stop 3 puts
        // values at column 24.
        auto const stop = ceilDivide(widestRow(section), tabWidth);
        for (int i = 0; i < section.getNumProperties(); ++i)
        {
            auto const name = section.getPropertyName(i).toString();
            if (name == sectionTitle.toString())
                continue;
            // Tabs from the row's current column to the stop. Length 11: 3 − 16/8 = 1 tab, from
            // column 16 to 24. Length 3: 3 − 8/8 = 2 tabs, from column 8 via 16 to 24.
            auto const tabs = stop - (name.length() + 5) / tabWidth;
            lines.add(rowIndent + name + ":" + juce::String::repeatedString("\t", tabs) +
                      section.getProperty(section.getPropertyName(i)).toString());
        }
        // Blank line after each section, including the last.
        lines.add({});
    }
    return lines.joinIntoString("\n");
}
