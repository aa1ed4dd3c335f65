// The dialog base: the frame each kind of window gets, where a window goes on its
// first show (and that it stays where the user put it afterwards), and the label
// and font helpers.
#include "core/tool_dialog.h"
#include "core/widgets.h"
#include "support/test_support.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Counts calls of the first-show hook, so a test can tell the first show of a window from a later
// one. The inherited constructors let the fixture pass the owner and the placement straight to the
// base.
class CountingDialog : public ToolDialog {
public:
    using ToolDialog::ToolDialog;
    int firstShows = 0;

protected:
    void firstShown() override { ++firstShows; }
};

class ToolDialogTest : public GuiTest {
protected:
    static QRect available(const QWidget* w) { return w->screen()->availableGeometry(); }
    // Where the middle of the window's client area is put: the window is moved by
    // its frame's corner, the frame's own edges aside.
    static QPoint middle(const QWidget* w) { return w->pos() + w->rect().center(); }
    // The size is fixed before any show, so the expected position can be worked out from 300 by
    // 200. The dialog comes back hidden, which lets a test move it before its first show.
    static std::unique_ptr<CountingDialog> dialog(QWidget* owner, ToolDialog::Placement placement)
    {
        auto d = std::make_unique<CountingDialog>(owner, placement);
        d->setFixedSize(300, 200);
        return d;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure here
    // ends only this helper, and the calling test runs on.
    static void showAndWait(QWidget* w)
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
};

TEST_F(ToolDialogTest, EachFrameHasItsTitleBarBoxes)
{
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const struct {
        ToolDialog::Frame frame;
        Qt::WindowFlags flags;
    } cases[] = {
        {ToolDialog::Frame::Fixed, Qt::Dialog | common},
        {ToolDialog::Frame::FixedMinimisable, Qt::Dialog | common | Qt::WindowMinimizeButtonHint},
        {ToolDialog::Frame::Resizable, Qt::Window | common | Qt::WindowMaximizeButtonHint},
    };
    // Flags are compared for equality, so an extra title bar button fails as surely as a missing
    // one. They are read straight after construction, without a show.
    for (const auto& c : cases) {
        ToolDialog d(nullptr, ToolDialog::Placement::ByToolkit, c.frame);
        EXPECT_EQ(d.windowFlags(), c.flags) << static_cast<int>(c.frame);
    }
}

TEST_F(ToolDialogTest, CentredOnScreenOnFirstShowAndLeftWhereTheUserPutsItLater)
{
    auto d = dialog(nullptr, ToolDialog::Placement::CentredOnScreen);
    showAndWait(d.get());
    EXPECT_EQ(middle(d.get()), available(d.get()).center());
    EXPECT_EQ(d->firstShows, 1);

    d->hide();
    // Well away from the centre, so a second centring would be noticed. The position is then read
    // back, and the later comparison uses what the window really took.
    d->move(available(d.get()).topLeft() + QPoint(20, 30));
    const QPoint moved = d->pos();
    showAndWait(d.get());
    EXPECT_EQ(d->pos(), moved);
    EXPECT_EQ(d->firstShows, 1);
}

TEST_F(ToolDialogTest, OverItsOwnerWhileTheOwnerIsVisibleElseCentredOnScreen)
{
    // Declared before the dialogs and so destroyed after them. If it went first, it would delete a
    // dialog that is its child, and the unique_ptr would delete it again.
    QWidget owner;
    owner.setGeometry(QRect(available(&owner).topLeft() + QPoint(10, 10), QSize(500, 400)));
    showAndWait(&owner);
    auto over = dialog(&owner, ToolDialog::Placement::OverVisibleOwner);
    showAndWait(over.get());
    // The owner's centre lies (259, 209) from the corner of the available area: 10 + 249 and 10 +
    // 199. The dialog's own middle is (149, 99), so its frame corner is expected at (110, 110).
    EXPECT_EQ(middle(over.get()), owner.geometry().center());
    over->hide();

    owner.hide();
    // A fresh dialog is needed, since the placement under test belongs to the first show and the
    // other dialog has already had its own.
    auto alone = dialog(&owner, ToolDialog::Placement::OverVisibleOwner);
    showAndWait(alone.get());
    EXPECT_EQ(middle(alone.get()), available(alone.get()).center());
}

TEST_F(ToolDialogTest, AtTheTopOfTheScreenCentredAcrossIt)
{
    auto d = dialog(nullptr, ToolDialog::Placement::TopOfScreen);
    showAndWait(d.get());
    const QRect area = available(d.get());
    // Measured on the frame, so it is the title bar and not the client area that touches the top
    // edge.
    EXPECT_EQ(d->frameGeometry().top(), area.top());
    // Centred to the pixel: an odd difference of widths leaves half a pixel to one side.
    EXPECT_LE(std::abs(d->frameGeometry().center().x() - area.center().x()), 1);
}

TEST_F(ToolDialogTest, ByTheToolkitIsNotMovedByTheBase)
{
    auto d = dialog(nullptr, ToolDialog::Placement::ByToolkit);
    d->move(available(d.get()).topLeft() + QPoint(40, 50));
    const QPoint asked = d->pos();
    showAndWait(d.get());
    EXPECT_EQ(d->pos(), asked);
    // The hook runs for this placement too, though the base leaves the position alone.
    EXPECT_EQ(d->firstShows, 1);
}

TEST_F(ToolDialogTest, PixelFontIsTheDesignFamilyAtThatPixelSize)
{
    const QFont plain = ToolDialog::pixelFont(13);
    EXPECT_EQ(plain.family(), DesignFamily());
    EXPECT_EQ(plain.pixelSize(), 13);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    const QFont both = ToolDialog::pixelFont(16, true, true);
    EXPECT_EQ(both.pixelSize(), 16);
    EXPECT_TRUE(both.bold());
    EXPECT_TRUE(both.italic());
}

TEST_F(ToolDialogTest, LabelsAreNamedPlacedAndFormattedAsAsked)
{
    QWidget parent;
    QLabel* automatic = ToolDialog::makeLabel(QStringLiteral("Label1"), QStringLiteral("<b>x</b>"), &parent);
    EXPECT_EQ(automatic->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(automatic->parentWidget(), &parent);
    EXPECT_EQ(automatic->textFormat(), Qt::AutoText);

    QLabel* placed = ToolDialog::makeLabel(QStringLiteral("Label2"), QStringLiteral("a"), &parent,
                                           QRect(3, 4, 50, 16), Qt::AlignCenter);
    EXPECT_EQ(placed->geometry(), QRect(3, 4, 50, 16));
    EXPECT_EQ(placed->alignment(), Qt::AlignCenter);
    // Without an alignment argument the label must keep Qt's default, taken here from a fresh
    // QLabel instead of being spelled out.
    QLabel* ownAlignment =
        ToolDialog::makeLabel(QStringLiteral("Label3"), QStringLiteral("a"), &parent, QRect(0, 0, 10, 10));
    EXPECT_EQ(ownAlignment->alignment(), QLabel().alignment());

    QLabel* plain = ToolDialog::makePlainLabel(QStringLiteral("Label4"), QStringLiteral("<b>x</b>"), &parent);
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain->text(), QStringLiteral("<b>x</b>"));
    EXPECT_FALSE(plain->font().bold());
    EXPECT_TRUE(ToolDialog::makePlainLabel(QStringLiteral("Label5"), QStringLiteral("y"), &parent, true)->font().bold());
}

}  // namespace
