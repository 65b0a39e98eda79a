#pragma once

#include "editor/ButtonRowDialog.h"
#include "editor/DialogCallbackHandler.h"
#include "editor/ScrollingList.h"

#include <vector>

// The System Information report in sections of label and value rows, scrolling when longer than the
// dialog; "Copy" puts it on the clipboard as tab-aligned text and leaves the dialog open.
class SystemInformationDialog : public ButtonRowDialog, public DialogCallbackHandler<int>
{
public:
    static constexpr int sectionSpacing = 14;
    static constexpr int columnGap = 10;
    static constexpr int indent = 30;
    static constexpr int copyButton = 1;

    struct Section
    {
        RegionClickControl* title = nullptr;
        std::vector<RegionClickControl*> labels;
        // The i-th value belongs to the i-th label.
        std::vector<RegionClickControl*> values;
        // Their texts as the report gives them, wrapped anew at every layout.
        juce::StringArray valueTexts;
    };

    // The report's children are its sections; each holds "SectionTitle" and then its rows in order.
    SystemInformationDialog(int width, int height, juce::String title, juce::StringArray buttonTexts,
                            juce::ValueTree report);

    void createUi(ServiceProvider& services, juce::Component& layer) override;
    void layoutContent() override;
    void grow(int dx, int dy) override;
    void buttonPushed(ClickControl* button, int index) override;
    void open(Callback closeCallback) override { DialogCallbackHandler::open(std::move(closeCallback)); }
    void open();

    std::vector<Section> const& getSections() const { return sections; }
    ScrollingList& getList() { return list; }

    // Per section its title, its rows indented by four blanks with the values at one tab stop (tabs taken
    // as 8 columns), and an empty line.
    static juce::String copyText(juce::ValueTree const& report);

private:
    Section createSection(juce::ValueTree const& section);
    // Places the section's rows from y; returns the y below them.
    int layoutSection(Section const& section, int y, int width) const;
    // Shows the value in lines no wider than the width, broken at spaces or path separators.
    static void wrapValue(RegionClickControl& value, juce::String const& text, int width);

    juce::ValueTree const report;
    std::vector<Section> sections;
    ScrollingList list;
};
