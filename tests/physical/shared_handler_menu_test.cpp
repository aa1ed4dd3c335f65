// The windows on one shared handler, as a new user meets them: opened from the main
// menu, a number typed, a bad text pasted, then closed.
#include "app/Unidadpresentacion.h"
#include "core/tool_registry.h"
#include "shared_handler_support.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class SharedHandlerMenuTest : public GuiTest {
protected:
    // Runs once, before the test creates its main window, so that the tools are registered by the
    // time their menu commands are looked up.
    static void SetUpTestSuite() { RegisterAllTools(); }
};

TEST_F(SharedHandlerMenuTest, EachWindowOpensFromItsMenuCommandAndCloses)
{
    struct Case {
        const char* command;
        const char* title;
        int typedField;
        int otherField;
        const char* otherShows;  // after "2" typed into the typed field, with "." or ","
        const char* answerCaption;
    };
    const Case cases[] = {
        {"Potencia", "Unidades de potencia", 1, 2, "0.002", "Error"},
        {"Caudal1", "Caudal", 1, 2, "120", "Error"},
        {"VelocidaddeFiltrado1", " Velocidad de Filtrado (Filtration Speed)", 1, 2, "48", "Error"},
        {"Iluminacin1", " Tolvex - Iluminación", 1, 10, "2000", "Error"},
        {"Datos1", " Datos", 9, 11, "0.25", "Oh oh!"},
    };
    TFormPrincipal main;
    showActive(&main);
    for (const Case& c : cases) {
        auto* command = main.findChild<QAction*>(QLatin1String(c.command));
        ASSERT_TRUE(command) << c.command;
        ASSERT_TRUE(command->isEnabled()) << c.command;
        QString title, other;
        std::vector<MessageRequest> answers;
        bool closed = false;
        // The steps are queued before the command is triggered because trigger() does not return
        // while the modal window is open. They run inside that window's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* tool = QApplication::activeModalWidget();
            // A failed ASSERT here leaves just the lambda, not the test, so the outer code checks
            // the closed flag to learn whether all the steps ran.
            ASSERT_TRUE(tool);
            title = tool->windowTitle();
            auto* typed = tool->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(c.typedField));
            auto* shows = tool->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(c.otherField));
            typeInto(typed, QStringLiteral("2"));
            // The converted text is copied now, since the paste below overwrites this same field.
            other = shows->text();
            pasteOver(shows, QStringLiteral("dos"));
            answers = takeMessages();
            // The click ends the modal loop and lets trigger() return to the test.
            tool->findChild<QPushButton*>()->click();
            closed = true;
        });
        command->trigger();
        EXPECT_TRUE(closed) << c.command;
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(other, localised(QString::fromLatin1(c.otherShows))) << c.command;
        // The pasted word must cause exactly one message; the size is asserted before answers[0]
        // is read.
        ASSERT_EQ(answers.size(), 1u) << c.command;
        EXPECT_EQ(answers[0].caption, QString::fromLatin1(c.answerCaption)) << c.command;
        EXPECT_TRUE(main.isVisible());
    }
}

}  // namespace
