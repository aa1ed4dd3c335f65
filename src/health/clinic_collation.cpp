/*
 * Orders names with one of two fixed collators, picked by column; the constructor configures both,
 * and later calls only read them.
 */
#include "clinic_collation.h"

#include <algorithm>

namespace tolvex {

NameCollation::NameCollation()
    : spanish_(QLocale(QLocale::Spanish, QLocale::Spain)), english_(QLocale(QLocale::English, QLocale::UnitedStates))
{
    for (QCollator* c : {&spanish_, &english_}) {
        c->setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as characters here, so "Vitamin B12" sorts before "Vitamin B6".
        c->setNumericMode(false);
        c->setIgnorePunctuation(false);
    }
}

const QCollator& NameCollation::collator(health::NameColumn column) const
{
    return column == health::NameColumn::Spanish ? spanish_ : english_;
}

bool NameCollation::less(health::NameColumn column, const QString& a, const QString& b) const
{
    return collator(column).compare(a, b) < 0;
}

void NameCollation::sort(QStringList& names, health::NameColumn column) const
{
    const QCollator& c = collator(column);
    // Names differing only in case compare equal, so stability decides their order.
    std::stable_sort(names.begin(), names.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

}  // namespace tolvex
