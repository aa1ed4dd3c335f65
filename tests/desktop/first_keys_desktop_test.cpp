// The first thing a person does in a tool window, on a real X server: open it from
// its menu command and type, with no click and no select-all first, into whatever
// has the focus; then the same after Tab and after Shift+Tab. A focused field
// holds exactly the keys typed (the "0" it starts with is replaced, a minus stays).
// Enter on a focused push button presses that button, in every window.
#include "desktop_support.h"
#include "support/wait_until.h"

#include "core/cell_grid.h"
#include "core/tool_registry.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

using namespace tolvex;
using namespace tolvex::desktop;

namespace {

// What a person types into a field. Most fields take a negative number; the
// fields whose own key rules take no sign (or no separator) get what they take.
QString KeysFor(const QString& command, const QString& fieldName)
{
    static const std::map<std::pair<QString, QString>, QString> own = {
        {{QStringLiteral("Aletras1"), QStringLiteral("Edit1")}, QStringLiteral("1250")},
        {{QStringLiteral("Fraccindepulgada1"), QStringLiteral("Edit1")}, QStringLiteral("12")},
        {{QStringLiteral("Fraccindepulgada1"), QStringLiteral("Edit2")}, QStringLiteral("12")},
        {{QStringLiteral("Piesacm1"), QStringLiteral("Edit3")}, QStringLiteral("12")},
        {{QStringLiteral("ngulosplanos1"), QStringLiteral("Edit1")}, QStringLiteral("12.5")},
        {{QStringLiteral("ngulosplanos1"), QStringLiteral("Edit2")}, QStringLiteral("12.5")},
        // The cells of the old measures look at the cell's whole text for a sign.
        {{QStringLiteral("MedidasantiguasdeAndaluca1"), QStringLiteral("StringGrid1")}, QStringLiteral("12.5")},
    };
    const auto it = own.find({command, fieldName});
    return it == own.end() ? QStringLiteral("-12.5") : it->second;
}

// The field that takes the keys: a line edit that can be typed into, or the
// grid (its cell editor opens with the first key); nullptr for anything else.
QWidget* TypedField(QWidget* target)
{
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && !edit->isReadOnly()) return edit;
    if (qobject_cast<CellGrid*>(target)) return target;
    return nullptr;
}

// The name a field goes by: its own, or its grid's for a cell editor.
QString FieldName(QWidget* field)
{
    for (QWidget* w = field; w; w = w->parentWidget())
        if (qobject_cast<CellGrid*>(w)) return w->objectName();
    return field->objectName();
}

QString TextOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
    return {};
}

}  // namespace

class FirstKeysTest : public DesktopTest {
protected:
    // Types into the focused control, if it is a field, and checks it holds the keys.
    void typeAndCheck(const QString& command, const char* when)
    {
        QWidget* field = TypedField(keyTarget());
        if (!field) return;
        ++fieldsTyped;
        const QString name = FieldName(field);
        const QString keys = KeysFor(command, name);
        typeKeys(keys);
        // A grid's keys land in the cell editor that the first key opened.
        QWidget* shown = keyTarget();
        EXPECT_EQ(TextOf(shown), keys) << command.toStdString() << ", " << when << ", " << name.toStdString();
        (void)boxes().take();
    }
    int fieldsTyped = 0;
};

TEST_F(FirstKeysTest, TheFirstKeysReplaceTheFocusedFieldsText)
{
    for (const QString& command : RegisteredTools()) {
        if (command == QLatin1String("Conversoronline1")) continue;  // a web window, no field
        for (const char* when : {"at opening", "after Tab", "after Shift+Tab"}) {
            if (!openTool(command)) break;
            const std::string w(when);
            if (w == "after Tab") QTest::keyClick(keyTarget(), Qt::Key_Tab);
            if (w == "after Shift+Tab") {
                QTest::keyClick(keyTarget(), Qt::Key_Tab);
                QTest::keyClick(keyTarget(), Qt::Key_Tab, Qt::ShiftModifier);
            }
            typeAndCheck(command, when);
            closeTool();
        }
    }
    // Most windows open on a field: the check above ran on them.
    EXPECT_GT(fieldsTyped, 60);
}

// A click puts the caret where it lands: no selection, so a key typed goes in
// beside the "0" rather than over it.
TEST_F(FirstKeysTest, AClickPutsTheCaretWhereItLands)
{
    ASSERT_TRUE(openTool(QStringLiteral("Unidades1")));
    QLineEdit* f = field(2);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(ClickThroughX(f, f->rect()));
    ASSERT_TRUE(test::WaitUntil([&] { return f->hasFocus(); }));
    EXPECT_FALSE(f->hasSelectedText());
    EXPECT_EQ(f->cursorPosition(), f->text().size());
}

namespace {

// The push and tool buttons met by pressing Tab from the window's first focus,
// in their order.
QStringList ButtonsInTabOrder(QDialog* tool)
{
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (i > 0 && w == start) break;
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && !names.contains(b->objectName()))
            names << b->objectName();
        QTest::keyClick(w ? w : tool, Qt::Key_Tab);
    }
    return names;
}

}  // namespace

TEST_F(DesktopTest, EnterOnAFocusedButtonPressesThatButton)
{
    // A button that saves a picture opens the save dialog: answered with Cancel.
    QTimer cancelSaving;
    QObject::connect(&cancelSaving, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    cancelSaving.start(50);
    int pressed = 0;
    for (const QString& command : RegisteredTools()) {
        if (command == QLatin1String("Conversoronline1")) continue;
        if (!openTool(command)) continue;
        const QStringList names = ButtonsInTabOrder(tool);
        closeTool();
        for (const QString& name : names) {
            if (!openTool(command)) break;
            // Tab, as a person does, until the button has the focus.
            for (int i = 0; i < 200 && QApplication::focusWidget() &&
                            QApplication::focusWidget()->objectName() != name;
                 ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            ASSERT_NE(button, nullptr) << command.toStdString() << ": " << name.toStdString();
            ASSERT_EQ(button->objectName(), name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            const QPointer<QAbstractButton> alive(button);
            const QList<QPushButton*> defaults = tool->findChildren<QPushButton*>();
            std::vector<std::unique_ptr<QSignalSpy>> others;
            for (QPushButton* d : defaults)
                if (d != button) others.push_back(std::make_unique<QSignalSpy>(d, &QAbstractButton::clicked));
            QTest::keyClick(button, Qt::Key_Return);
            settle();
            EXPECT_EQ(clicked.count(), 1) << command.toStdString() << ": Enter on " << name.toStdString() << " \""
                                          << (alive ? alive->text().toStdString() : std::string()) << "\"";
            for (const auto& spy : others)
                EXPECT_EQ(spy->count(), 0) << command.toStdString() << ": Enter on " << name.toStdString()
                                           << " pressed another button too";
            ++pressed;
            (void)boxes().take();
            closeTool();
        }
    }
    EXPECT_GT(pressed, 30);
}
