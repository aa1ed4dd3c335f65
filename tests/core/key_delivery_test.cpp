// Keys delivered to numeric fields and grid cells while a handler shows a real
// message box: the box's nested event loop takes the focus, the grid closes its
// editor, and the delivery must neither use a destroyed editor nor lose the
// cell's state. Also: every key typed after a click on a cell reaches that cell,
// and the focus that the program gave a field counts while its window is inactive.
#include "core/cell_grid.h"
#include "core/converter_core.h"
#include "core/numeric_edit.h"
#include "support/message_box_closer.h"
#include "support/test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// A real modal box, answered by the closer: a nested event loop that takes the
// activation and the focus away from the window, as every message does.
void ShowRealBox(const QString& caption)
{
    QMessageBox box(QMessageBox::Information, caption, caption, QMessageBox::Ok);
    box.exec();
}

class KeyDeliveryTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new CellGrid(QStringLiteral("StringGrid1"), {QStringLiteral("A"), QStringLiteral("B")}, {}, 3);
        grid->setCellSizes({70, 70}, 0, 20);
        field = new NumericEdit(QStringLiteral("Edit1"));
        layout->addWidget(grid);
        layout->addWidget(field);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) grid->setCellText(r, c, QStringLiteral("1.5"));
        showActive(window.get());
    }
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }
    // Keys go to the focused control; right after a box the window may not be
    // active again yet, and they go to the control the window will give them to.
    void typeKeys(const QString& keys)
    {
        for (QChar c : keys) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget();
            QTest::keyClick(target, c.toLatin1());
        }
    }

    std::unique_ptr<QWidget> window;
    CellGrid* grid = nullptr;
    NumericEdit* field = nullptr;
    MessageBoxCloser closer;
};

// A box shown from any of the cell editor's handlers: the program goes on, the
// handler's own writes stand, and the box shows once.
TEST_F(KeyDeliveryTest, BoxFromACellHandlerLeavesTheGridUsable)
{
    enum Stage { KeyDown, Filter, Edited };
    const struct {
        Stage stage;
        const char* name;
    } cases[] = {{KeyDown, "key-down"}, {Filter, "filter"}, {Edited, "cell edited"}};
    for (const auto& c : cases) {
        // Typed by a user into the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        bool shown = false;
        // The box comes with the "9" typed after "12"; the handler then rewrites the
        // cell and moves the focus to the field, as the windows' guards do.
        const auto boxOnNine = [&](bool nine) {
            if (!nine || shown) return;
            shown = true;
            ShowRealBox(QString::fromLatin1(c.name));
            grid->setCellText(1, 1, QStringLiteral("0"));
            field->setFocus();
        };
        grid->onKeyDown = [&](CellGrid*, QKeyEvent* e) {
            if (c.stage == KeyDown) boxOnNine(e->text() == QLatin1String("9"));
        };
        grid->onKeyPress = [&](CellGrid*, char16_t key) -> char16_t {
            if (c.stage == Filter) boxOnNine(key == u'9');
            return key;
        };
        grid->onCellEdited = [&](CellGrid*, int, int, const QString& text) {
            if (c.stage == Edited) boxOnNine(text.endsWith(QLatin1Char('9')));
        };
        typeKeys(QStringLiteral("129"));
        ProcessPendingEvents();
        EXPECT_TRUE(shown) << c.name;
        EXPECT_EQ(closer.takeCaptions(), QStringList{QString::fromLatin1(c.name)});
        EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("0")) << c.name;
        EXPECT_EQ(grid->openEditor(), nullptr) << c.name;
        // The grid takes keys again.
        grid->onKeyDown = nullptr;
        grid->onKeyPress = nullptr;
        grid->onCellEdited = nullptr;
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        typeKeys(QStringLiteral("7"));
        EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("7")) << c.name;
        QTest::keyClick(grid->openEditor() ? static_cast<QWidget*>(grid->openEditor()) : grid, Qt::Key_Escape);
    }
}

// A handler whose box ends with the field itself gone: the delivery stops there.
TEST_F(KeyDeliveryTest, FieldDestroyedByAHandlerEndsTheDelivery)
{
    enum Stage { KeyDown, Filter };
    for (Stage stage : {KeyDown, Filter}) {
        auto* doomed = new NumericEdit(QStringLiteral("Edit2"), window.get());
        doomed->show();
        int changes = 0;
        const auto boxThenDestroy = [&doomed] {
            ShowRealBox(QStringLiteral("adiós"));
            doomed->deleteLater();
            QCoreApplication::sendPostedEvents(doomed, QEvent::DeferredDelete);
        };
        doomed->onKeyDown = [&](NumericEdit*, QKeyEvent*) {
            if (stage == KeyDown) boxThenDestroy();
        };
        doomed->onKeyPress = [&](NumericEdit*, char16_t key) -> char16_t {
            if (stage == Filter) boxThenDestroy();
            return key;
        };
        doomed->onChange = [&](NumericEdit*) { ++changes; };
        QPointer<NumericEdit> watch(doomed);
        doomed->setFocus();
        QTest::keyClick(doomed, '5');
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(closer.takeCaptions(), QStringList{QStringLiteral("adiós")});
    }
}

// Every key typed right after a click on a cell goes into that cell, whether or
// not the cell was already the current one.
TEST_F(KeyDeliveryTest, KeysAfterAClickReachTheClickedCell)
{
    const struct {
        int row, column;
        const char* which;
    } cases[] = {{0, 0, "current cell"}, {2, 1, "another cell"}, {0, 0, "current cell again"}};
    grid->setCurrentCell(0, 0);
    for (const auto& c : cases) {
        QTest::keyClick(grid, Qt::Key_Escape);
        field->setFocus();
        grid->setCellText(c.row, c.column, QStringLiteral("1.5"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(c.row, c.column)).center());
        typeKeys(QStringLiteral("25"));
        EXPECT_EQ(grid->cellText(c.row, c.column), QStringLiteral("25")) << c.which;
        // Nor does the view's own edit on a click, which comes after the double-click interval, take them away.
        EXPECT_FALSE(SeenWithin(QApplication::doubleClickInterval() + 50, [&] {
            return grid->cellText(c.row, c.column) != QLatin1String("25");
        })) << c.which;
        EXPECT_EQ(grid->cellText(c.row, c.column), QStringLiteral("25")) << c.which;
    }
}

// The focus the program gives a field holds while another window is active, as
// when a message box has just closed and the window system has not yet given the
// activation back.
TEST_F(KeyDeliveryTest, FocusGivenToAFieldCountsWhileTheWindowIsInactive)
{
    QWidget other;
    showActive(&other);
    field->setFocus();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(HasKeyboardFocus(field));
    EXPECT_FALSE(HasKeyboardFocus(grid));
}

}  // namespace
