// Mass, density, energy, time and SI prefixes as a new user meets them: opened from
// the main menu, a few numbers typed, a bad text pasted, closed with "Volver" or Enter.
#include "app/Unidadpresentacion.h"
#include "core/tool_registry.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Opens five physical windows through the actions of the main form and works each one as a modal
// dialog, closing it first with its button and then with Enter. The dialog keeps trigger() from
// returning, so the user's steps are queued beforehand on a zero timer and run inside the dialog's
// event loop. They leave what they saw in local variables, which are checked once the dialog has
// closed. One main form serves all ten visits, so a visit that left something behind would disturb
// the next.
class FromMenuTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
};

// Field names are the object names of the line edits. The keys go into typedField, otherField must
// then show exactly otherText, and pasteField receives the text that is no number.
struct Visit {
    const char* command;
    const char* title;
    const char* typedField;
    const char* keys;
    const char* otherField;
    const char* otherText;
    const char* pasteField;
};

TEST_F(FromMenuTest, OpenTypePasteAndClose)
{
    const Visit visits[] = {
        {"Masa1", "Unidades de masa", "Edit30", "1", "Edit14", "14", "Edit17"},
        {"Densidad1", "Unidades de densidad", "Edit1", "1000", "Edit12", "1685.5549356", "Edit5"},
        {"Energa1", "Unidades de energía - trabajo - cant. de calor", "Edit4", "1", "Edit5", "1000", "Edit1"},
        {"Tiempo1", "Unidades de tiempo", "Edit4", "1", "Edit3", "24", "Edit6"},
        {"Prefijos1", "Prefijos", "Edit8", "1", "Edit21", "1000", "Edit3"},
    };
    // The density row expects 1685.5549356 with a point, so the separator is fixed before a window
    // opens.
    SetDecimalSeparator('.');
    auto main = std::make_unique<TFormPrincipal>();
    showActive(main.get());
    for (const Visit& v : visits) {
        for (const bool withEnter : {false, true}) {
            QAction* action = main->findChild<QAction*>(QLatin1String(v.command));
            ASSERT_NE(action, nullptr) << v.command;
            ASSERT_TRUE(action->isEnabled()) << v.command;
            QString title, other, pastedAnswer;
            bool emptied = false;
            // Has to be queued before trigger(), which returns only when the dialog is closed; the
            // captured locals outlive the lambda for the same reason.
            QTimer::singleShot(0, [&] {
                QWidget* tool = QApplication::activeModalWidget();
                ASSERT_NE(tool, nullptr);
                title = tool->windowTitle();
                // The offscreen platform may hand the activation back to the main
                // window that it has just hidden; ask until the tool has it.
                ASSERT_TRUE(WaitUntil([tool] {
                    if (!tool->isActiveWindow()) tool->activateWindow();
                    return tool->isActiveWindow();
                })) << "the tool window never became active";
                auto field = [tool](const char* name) { return tool->findChild<QLineEdit*>(QLatin1String(name)); };
                // A letter is dropped, the digits go in.
                retype(field(v.typedField), QStringLiteral("x") + QLatin1String(v.keys));
                // Read before the paste, which is expected to empty this same field.
                other = field(v.otherField)->text();
                QGuiApplication::clipboard()->setText(QStringLiteral("doce"));
                QLineEdit* pasteInto = field(v.pasteField);
                pasteInto->setFocus();
                pasteInto->selectAll();
                QTest::keyClick(pasteInto, Qt::Key_V, Qt::ControlModifier);
                const auto shown = takeMessages();
                // With no message, or with several, the caption stays empty and the check after
                // trigger() fails.
                if (shown.size() == 1) pastedAnswer = shown[0].caption;
                emptied = field(v.otherField)->text().isEmpty();
                if (withEnter) {
                    retype(field(v.typedField), QStringLiteral("2"));
                    QTest::keyClick(field(v.typedField), Qt::Key_Return);
                } else {
                    QTest::mouseClick(tool->findChild<QPushButton*>(), Qt::LeftButton);
                }
            });
            action->trigger();
            EXPECT_EQ(title, QString::fromUtf8(v.title));
            EXPECT_EQ(other, QLatin1String(v.otherText)) << v.command;
            EXPECT_EQ(pastedAnswer, QStringLiteral("Error de conversión")) << v.command;
            EXPECT_TRUE(emptied) << v.command;
            EXPECT_TRUE(main->isVisible()) << v.command;
            // A closed tool that still belonged to the main form would be found here, and would
            // pile up visit after visit.
            EXPECT_TRUE(main->findChildren<QDialog*>().isEmpty()) << v.command;
        }
    }
}

}  // namespace
