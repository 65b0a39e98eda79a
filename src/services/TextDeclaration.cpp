/*
 * Keeps a declaration's resolved text, found flag and placeholders as one immutable snapshot
 * behind an atomic shared pointer. The manager's resolve publishes a new snapshot, and each reader
 * loads one, so the text and placeholder positions a call uses come from the same resolution.
 */
#include "services/TextDeclaration.h"

#include "services/TextManager.h"

TextDeclaration::TextDeclaration(TextManager& owner_, const char* identifier)
    : TextDeclaration(owner_, identifier, juce::StringArray())
{
}

TextDeclaration::TextDeclaration(TextManager& owner_, const char* identifier, const juce::StringArray& names)
    : owner(owner_), id(juce::CharPointer_UTF8(identifier)), resolution(std::make_shared<const Resolution>())
{
    for (const auto& name : names)
        argumentNames.addIfNotAlreadyThere(name);
    owner.registerText(*this);
}

juce::String TextDeclaration::getText() const
{
    return resolution.load()->text;
}

bool TextDeclaration::isFound() const
{
    return resolution.load()->found;
}

std::vector<TextPlaceholder> TextDeclaration::getPlaceholders() const
{
    return resolution.load()->placeholders;
}

juce::String TextDeclaration::format(const TextArgumentMap& arguments) const
{
    const auto current = resolution.load();
    auto result = current->text;
    if (arguments.empty() || result.isEmpty())
        return result;
    // Replacing from the last placeholder back leaves the positions of those still to be replaced
    // unchanged, as long as placeholders are listed by start.
    for (auto placeholder = current->placeholders.rbegin(); placeholder != current->placeholders.rend();
         ++placeholder)
    {
        if (const auto value = arguments.find(placeholder->name); value != arguments.end())
            result = result.replaceSection(placeholder->start, placeholder->length, value->second);
    }
    return result;
}

void TextDeclaration::resolve(const juce::String& text, bool found)
{
    resolution.store(
        std::make_shared<const Resolution>(Resolution{text, found, TextPlaceholder::findAll(text)}));
}
