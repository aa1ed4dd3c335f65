// Checks shared by the tests of the converter windows: the window's title, fixed
// client size, tab order, and every field whole and readable inside it.
#pragma once

#include "support/test_support.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace tolvex::test {

// Title, fixed size, every field and caption inside the client area without
// overlapping, fields at least 121 pixels wide, captions as accessible names, and
// the tab order from `first` (field numbers, 0 for the "Volver" button).
template <class Window>
void ExpectWindowLayout(Window& window, const QString& title, QSize client, const std::vector<int>& tabs)
{
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(window.size(), client);
    EXPECT_EQ(window.minimumSize(), client);
    EXPECT_EQ(window.maximumSize(), client);
    const QRect inside(QPoint(0, 0), client);
    std::vector<QRect> taken;
    for (int n = 1; n <= 40; ++n) {
        QLineEdit* f = window.field(n);
        if (!f) continue;
        QLabel* c = window.caption(n);
        EXPECT_TRUE(inside.contains(f->geometry())) << "Edit" << n;
        EXPECT_TRUE(inside.contains(c->geometry())) << "caption of Edit" << n;
        EXPECT_GE(f->width(), 121) << "Edit" << n;
        EXPECT_GE(c->width(), c->sizeHint().width()) << "caption of Edit" << n << " cut short";
        EXPECT_EQ(c->buddy(), f);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
        EXPECT_EQ(a->text(QAccessible::Name), c->text()) << "Edit" << n;
        for (const QRect& r : taken) {
            EXPECT_FALSE(r.intersects(f->geometry())) << "Edit" << n << " overlaps";
            EXPECT_FALSE(r.intersects(c->geometry())) << "caption of Edit" << n << " overlaps";
        }
        taken.push_back(f->geometry());
        taken.push_back(c->geometry());
    }
    std::vector<QString> expected;
    for (int n : tabs) expected.push_back(n == 0 ? QStringLiteral("Volver") : QStringLiteral("Edit%1").arg(n));
    EXPECT_EQ(tabOrderFrom(window.field(tabs.front()), static_cast<int>(tabs.size())), expected);
}

}  // namespace tolvex::test
