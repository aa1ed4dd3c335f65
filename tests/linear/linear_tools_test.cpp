// The menu commands of the linear measures open their windows.
#include "core/tool_registry.h"
#include "linear/register.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLineEdit>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class LinearToolsTest : public GuiTest {
};

TEST_F(LinearToolsTest, EachCommandOpensItsWindowAtItsStart)
{
    // Registration comes first because the lookups below find each factory by its command name.
    RegisterLinearTools();
    struct Command {
        const char* name;
        const char* title;
    };
    const Command commands[] = {
        {"Fraccindepulgada1", " Pulgadas <--> milímetros"},
        {"Piesacm1", " Pies <--> centímetros"},
        {"Grficas1", "Unidades gráficas"},
        {"Zapatos2", "Medida de zapatos"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        const ToolFactory factory = FindTool(QString::fromLatin1(c.name));
        // Stops the test on an unknown name, since the factory is called a few lines on.
        ASSERT_TRUE(factory);
        // The second pass builds a new window after 7 was typed into the fields of the first, so a
        // value kept between openings would show up.
        for (int opening = 0; opening < 2; ++opening) {
            // The factory gets no parent, so the pointer is the window's owner and deletes it at
            // the end of each pass.
            std::unique_ptr<QDialog> window(factory(nullptr));
            showActive(window.get());
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
            // Every field starts afresh, whatever was typed the time before.
            for (QLineEdit* f : window->findChildren<QLineEdit*>()) {
                EXPECT_TRUE(f->text() == QLatin1String("0") || f->text() == QLatin1String("1"))
                    << f->objectName().toStdString();
                EXPECT_FALSE(f->accessibleName().isEmpty()) << f->objectName().toStdString();
            }
            // Leaves 7 in the fields, a text the start check of the next opening would refuse.
            for (QLineEdit* f : window->findChildren<QLineEdit*>()) typeInto(f, QStringLiteral("7"));
            window->close();
        }
    }
}

}  // namespace
