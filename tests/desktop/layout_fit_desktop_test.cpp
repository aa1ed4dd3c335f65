// On a real X server, at the design font and at the window's own client size,
// every part of a fixed layout stays whole: the status bars of the inch and feet
// windows end inside the client area at their full height, every row of the cable
// table is tall enough for its text and its two grid lines, and the thermal
// window's effects box ends inside its page with its lower frame line showing.
// The lane runs it at device pixel ratio 1 and 2 (QT_SCALE_FACTOR=2).
// With TOLVEX_LAYOUT_SHOTS set to a folder, each window's screen is saved there.
#include "app/Unidadpresentacion.h"
#include "core/services.h"
#include "core/tool_registry.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tolvex {
namespace {

class LayoutFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        main_ = std::make_unique<TFormPrincipal>();
    }

    // Opens the tool window of the menu command, shown, laid out and painted.
    QDialog* open(const char* command)
    {
        const ToolFactory factory = FindTool(QString::fromLatin1(command));
        if (!factory) {
            ADD_FAILURE() << "no window for " << command;
            return nullptr;
        }
        tool_.reset(factory(main_.get()));
        tool_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tool_.get())) << command;
        test::ProcessPendingEvents();
        return tool_.get();
    }

    // The screen as the X server shows it, saved when TOLVEX_LAYOUT_SHOTS names a folder.
    void saveScreen(const char* name)
    {
        const QString folder = qEnvironmentVariable("TOLVEX_LAYOUT_SHOTS");
        if (folder.isEmpty() || !tool_) return;
        test::ProcessPendingEvents();
        QScreen* screen = tool_->screen();
        const QRect frame = tool_->frameGeometry().adjusted(-4, -4, 4, 4);
        const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        shot.save(QStringLiteral("%1/%2-dpr%3.png").arg(folder, QString::fromLatin1(name)).arg(tool_->devicePixelRatioF()));
    }

    // The status bar lies wholly inside the client area, at its full height.
    void expectWholeStatusBar(const char* command)
    {
        QDialog* w = open(command);
        ASSERT_TRUE(w);
        // The window opens centred, under the pointer that the X server starts
        // with at the screen's middle: the hint of the control there comes while
        // the window is first shown.
        saveScreen(command);
        auto* bar = w->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        ASSERT_TRUE(bar);
        const QRect r(bar->mapTo(w, QPoint(0, 0)), bar->size());
        EXPECT_LE(r.bottom(), w->height() - 1)
            << command << ": the status bar ends at y " << r.bottom() << " of a client area " << w->height()
            << " high";
        EXPECT_GE(bar->height(), bar->minimumSizeHint().height())
            << command << ": the status bar is " << bar->height() << " high, it needs "
            << bar->minimumSizeHint().height();
        for (QLabel* panel : bar->findChildren<QLabel*>()) {
            if (!panel->isVisible()) continue;
            const QRect p(panel->mapTo(w, QPoint(0, 0)), panel->size());
            EXPECT_LE(p.bottom(), w->height() - 1) << command << ": a status panel ends at y " << p.bottom();
            QLabel line(QStringLiteral("Convertir a centímetros"));
            line.setFont(panel->font());
            const int needed = line.sizeHint().height();
            EXPECT_GE(panel->height(), needed) << command << ": the status panel \"" << panel->text().toStdString()
                                               << "\" is " << panel->height() << " high, a line of text needs "
                                               << needed;
        }
    }

    std::unique_ptr<TFormPrincipal> main_;
    std::unique_ptr<QDialog> tool_;
};

TEST_F(LayoutFit, StatusBarsOfTheInchAndFeetWindowsAreWhole)
{
    expectWholeStatusBar("Fraccindepulgada1");
    expectWholeStatusBar("Piesacm1");
}

TEST_F(LayoutFit, EveryCableRowHoldsItsTextBetweenItsGridLines)
{
    QDialog* w = open("Cables1");
    ASSERT_TRUE(w);
    saveScreen("Cables1");
    EXPECT_EQ(w->size(), QSize(368, 705));
    int rows = 0;
    for (int n = 1; n <= 39; ++n) {
        QLabel* label = w->findChild<QLabel*>(QStringLiteral("Label%1a").arg(n));
        ASSERT_TRUE(label) << "row " << n;
        auto* panel = qobject_cast<QFrame*>(label->parentWidget());
        ASSERT_TRUE(panel);
        ++rows;
        const int needed = label->fontMetrics().height() + 2 * panel->frameWidth();
        EXPECT_GE(panel->height(), needed) << "row " << n << " (\"" << label->text().toStdString() << "\") is "
                                           << panel->height() << " high, its text and grid lines need " << needed;
        // The row lies inside its column, and the column inside the window.
        QWidget* column = panel->parentWidget();
        EXPECT_LE(panel->geometry().bottom(), column->height() - 1) << "row " << n << " runs out of its column";
    }
    EXPECT_EQ(rows, 39);
}

TEST_F(LayoutFit, TheHeatEffectsBoxEndsInsideItsPageWithItsLowerEdge)
{
    QDialog* w = open("SensacinTrmica1");
    ASSERT_TRUE(w);
    saveScreen("SensacinTrmica1");
    EXPECT_EQ(w->size(), QSize(520, 263));
    for (const char* name : {"Panel2", "Panel4"}) {
        auto* box = w->findChild<QFrame*>(QString::fromLatin1(name));
        ASSERT_TRUE(box) << name;
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        ASSERT_TRUE(tabs);
        tabs->setCurrentWidget(box->parentWidget());
        test::ProcessPendingEvents();
        QWidget* page = box->parentWidget();
        // The page's own frame takes the last pixels of the page widget's area on
        // some styles; the box ends at least one pixel above the page's bottom.
        EXPECT_LT(box->geometry().bottom(), page->height() - 1)
            << name << " ends at y " << box->geometry().bottom() << " of a page " << page->height() << " high";
        EXPECT_GE(box->height(), box->minimumSizeHint().height())
            << name << " is " << box->height() << " high, it needs " << box->minimumSizeHint().height();
        // The frame's lower line stands out from the box's own background (the
        // summer box is white; the winter box, on the page's face, has a white one).
        if (std::string_view(name) != "Panel2") continue;
        const QImage image = box->grab().toImage();
        const int x = image.width() / 2;
        const int inside = qGray(image.pixel(x, image.height() / 2));
        const int edge = qGray(image.pixel(x, image.height() - 1));
        EXPECT_GE(std::abs(inside - edge), 40)
            << name << ": its lower edge (grey " << edge << ") does not show on its background (grey " << inside << ")";
        // The page itself is wholly inside the tab control, and that inside the window.
        const QRect p(page->mapTo(w, QPoint(0, 0)), page->size());
        auto* bar = w->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        ASSERT_TRUE(bar);
        EXPECT_LE(p.bottom(), bar->y() - 1) << name << "'s page runs under the status line";
        EXPECT_LE(bar->geometry().bottom(), w->height() - 1) << "the status line is cut";
    }
}

}  // namespace
}  // namespace tolvex
