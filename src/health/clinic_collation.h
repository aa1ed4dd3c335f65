// Case-insensitive ordering of analyte names: Spanish names always by Spanish
// rules and English names by English rules, whatever the user's locale, so that
// "Ácido úrico" sorts among the A's and "Ñ" after "N" in Spanish.
#pragma once

#include "health/clinic_rules.h"

#include <QCollator>
#include <QStringList>

namespace tolvex {

class NameCollation {
public:
    NameCollation();

    // True when `a` sorts before `b` in the column's language.
    bool less(health::NameColumn column, const QString& a, const QString& b) const;
    // Sorts names of a column in place; names that compare equal keep their order.
    void sort(QStringList& names, health::NameColumn column) const;

private:
    const QCollator& collator(health::NameColumn column) const;
    QCollator spanish_;
    QCollator english_;
};

}  // namespace tolvex
