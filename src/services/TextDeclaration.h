#pragma once

#include "services/TextArgumentMap.h"
#include "services/TextPlaceholder.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <vector>

class TextManager;

// One declared text of the text table. It registers itself with its manager when built; the manager fills
// in the resolved text whenever it loads the table. Readable from any thread, also during a reload.
class TextDeclaration
{
public:
    TextDeclaration(TextManager& owner, const char* identifier);
    // `argumentNames`: the placeholders the text must carry and callers fill.
    TextDeclaration(TextManager& owner, const char* identifier, const juce::StringArray& argumentNames);

    TextDeclaration(const TextDeclaration&) = delete;
    TextDeclaration& operator=(const TextDeclaration&) = delete;

    TextManager& getOwner() const noexcept { return owner; }
    const juce::String& getId() const noexcept { return id; }
    const juce::StringArray& getArgumentNames() const noexcept { return argumentNames; }

    juce::String getText() const;
    bool isFound() const;
    std::vector<TextPlaceholder> getPlaceholders() const;

    // The text with each placeholder whose name the map holds replaced by its value; values are inserted
    // as they are, never scanned for placeholders themselves.
    juce::String format(const TextArgumentMap& arguments) const;

private:
    friend class StandardTextManager;

    struct Resolution
    {
        juce::String text;
        bool found = false;
        std::vector<TextPlaceholder> placeholders;
    };

    void resolve(const juce::String& text, bool found);

    TextManager& owner;
    const juce::String id;
    juce::StringArray argumentNames;
    std::atomic<std::shared_ptr<const Resolution>> resolution;
};
