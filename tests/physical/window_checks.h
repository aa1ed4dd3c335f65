// Checks shared by the tests of the converter windows: the window's title, fixed
// client size, tab order, and every field whole and readable inside it.
#pragma once

#include "support/test_support.h"

#include "core/unit_placement.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <map>
#include <set>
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

// The window has exactly the unit fields of its table: "Edit<n>" for each entry and
// no other, each with the entry's caption in the entry's colour on the label whose
// buddy it is, and that caption as the field's accessible name (unless `names` gives
// the field another). Within a table column, a later row stands lower.
inline void ExpectFieldsOfTable(QWidget& window, const CommandUnits& table, const std::map<int, QString>& names = {})
{
    std::set<QString> shown;
    const QRegularExpression unitField(QStringLiteral("^Edit\\d+$"));
    for (const QLineEdit* f : window.findChildren<QLineEdit*>(unitField)) shown.insert(f->objectName());
    std::set<QString> listed;
    for (const UnitPlacement& u : table.units) listed.insert(QStringLiteral("Edit%1").arg(u.number));
    EXPECT_EQ(shown, listed) << table.command.toStdString();

    std::map<const QLineEdit*, const QLabel*> labelOf;
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (auto* f = qobject_cast<const QLineEdit*>(l->buddy())) labelOf[f] = l;
    for (const UnitPlacement& u : table.units) {
        const std::string where = table.command.toStdString() + " Edit" + std::to_string(u.number);
        const QLineEdit* f = window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(u.number));
        ASSERT_NE(f, nullptr) << where;
        ASSERT_TRUE(labelOf.count(f)) << where << " has no caption";
        const QLabel* label = labelOf.at(f);
        EXPECT_EQ(label->text(), u.caption) << where;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), u.colour) << where;
        const auto name = names.find(u.number);
        EXPECT_EQ(f->accessibleName(), name == names.end() ? u.caption : name->second) << where;
        for (const UnitPlacement& v : table.units) {
            if (v.column != u.column || v.row <= u.row) continue;
            const QLineEdit* below = window.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(v.number));
            EXPECT_GT(below->mapTo(&window, QPoint(0, 0)).y(), f->mapTo(&window, QPoint(0, 0)).y())
                << where << " above Edit" << v.number;
        }
    }
}

}  // namespace tolvex::test
