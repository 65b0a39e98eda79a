#pragma once

#include "services/TextManager.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text table of the program: parses the source, resolves "{@id}" references and escapes on demand and
// keeps every problem as an error text. Loads are serialised, so instances built on several threads at
// once initialise the table once.
class StandardTextManager : public TextManager
{
public:
    StandardTextManager();
    ~StandardTextManager() override;

    void initialise(const TextSource& source, bool debugMode) override;
    bool isInitialised() const override;
    bool isDebugMode() const override;
    TextSource getSource() const override;
    void registerText(TextDeclaration& declaration) override;
    std::vector<TextDeclaration*> getTexts() const override;
    void loadTexts() override;
    bool checkReplacements() override;
    juce::StringArray getErrors() const override;

private:
    enum class Resolution
    {
        pending,
        inProgress,
        done
    };

    struct Entry
    {
        std::string rawText;
        juce::String text;
        Resolution resolution = Resolution::pending;
    };

    void load();
    std::string readSource();
    void fillTable(std::string_view source);
    Entry* findRawText(const juce::String& id);
    juce::String resolveText(const juce::String& id, int depth);
    std::string insertReferences(const std::string& rawText, int depth);
    void resolveDeclaration(TextDeclaration& declaration);
    void addUnusedTexts();
    void addMissingTexts();
    void addReplacementMismatches();

    mutable std::mutex lock;
    std::vector<TextDeclaration*> declarations;
    std::unordered_map<juce::String, Entry> table;
    std::vector<juce::String> tableOrder;
    TextSource source;
    bool debugMode = false;
    std::atomic<bool> initialised{false};
    juce::StringArray errors;
};
