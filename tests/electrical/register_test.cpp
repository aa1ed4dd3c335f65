/*
 * Registers the electrical tools, then looks each one up by its menu command and opens it without
 * a parent. Each window must have the expected title and fixed size.
 */
#include "core/tool_registry.h"
#include "electrical/register.h"
#include "support/test_support.h"

#include <QDialog>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class ElectricalMenuTest : public GuiTest {};

// Every command of the electrical and building family opens its own window.
TEST_F(ElectricalMenuTest, EachCommandOpensItsWindow)
{
    RegisterElectricalTools();
    const struct {
        const char* command;
        const char* title;
        QSize size;
    } cases[] = {
        {"CdigoResistencias1", "Tolvex - código de colores de resistencias", {578, 333}},
        {"Cables1", "Cables Eléctricos", {368, 705}},
        {"ClculodeConductores1", "Sección Mínima del Conductor", {451, 355}},
        {"Redondos1", "Barras de acero", {668, 410}},
        {"Mallas1", "Mallas", {587, 315}},
    };
    for (const auto& c : cases) {
        // Names the command in a failure. The assertion on the factory ends the test at a command
        // with no tool, before an empty factory could be called.
        SCOPED_TRACE(c.command);
        const ToolFactory factory = FindTool(QString::fromLatin1(c.command));
        ASSERT_TRUE(factory);
        std::unique_ptr<QDialog> window(factory(nullptr));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(window->minimumSize(), c.size);
        EXPECT_EQ(window->maximumSize(), c.size);
    }
}

}  // namespace
