#pragma once

#include "shell/ServiceProviderCarrier.h"

class Service;
class ServiceProvider;

// The look-and-feel's hold on the editor whose menus it draws: filled once the editor registers as
// "AudioEditorBase" in the UI domain, after its content is built. The menu code reads nothing from it.
class MenuLayoutMark : public ServiceProviderCarrier
{
public:
    explicit MenuLayoutMark(ServiceProvider& provider);

    // Null until the editor has registered.
    Service* getEditor() const { return editor; }

private:
    Service* editor = nullptr;
};
