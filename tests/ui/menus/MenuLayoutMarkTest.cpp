#include "ui/menus/MenuLayoutMark.h"

#include "shell/Service.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

// The editor registers only once its content is built; the mark holds it from then on.
TEST(MenuLayoutMark, HoldsTheEditorOnceItRegisters)
{
    ServiceProvider services;
    MenuLayoutMark mark(services);
    EXPECT_EQ(mark.getServiceProvider(), &services);
    EXPECT_EQ(mark.getEditor(), nullptr);

    Service editor;
    services.registerExternalService(ServiceDomain::ui, "AudioEditorBase", &editor);
    EXPECT_EQ(mark.getEditor(), &editor);
}
