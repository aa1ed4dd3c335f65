/*
 * Rewrites a whole number from one base into another, with two number fields that each have their
 * own base box. Typing in a field reads it in its base and writes the value into the other field.
 * Changing a base instead rewrites that box's own field, taking the number from the opposite one.
 * Base1 and Base2 hold the bases in use and are updated only by the box handlers. Every write by
 * the window fires a change handler, and the focus tests at the top of the field handlers keep
 * that from echoing back.
 */
#include "Unitdadbase.h"

#include "core/converter_core.h"
#include "core/widgets.h"
#include "numeration/base_rules.h"
#include "numeration/numeration_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex {

using numeration::BaseFromText;
using numeration::DigitLimit;
using numeration::ReadInBase;
using numeration::WriteInBase;

namespace {

// Offers every base from 2 to 36 but also accepts typed text, so a value such as "1" or "99" can
// reach the handlers. NoInsert keeps typed entries out of the list. The initial "10" must match
// the initial Base1 and Base2.
QComboBox* makeBaseBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // a typed "1" must stay "1", not become "10"
    for (int base = numeration::kMinBase; base <= numeration::kMaxBase; ++base) box->addItem(QString::number(base));
    box->setCurrentText(QStringLiteral("10"));
    box->lineEdit()->setMaxLength(2);
    return box;
}

// Upper case matters here because ReadInBase takes capitals only: "ff" in base 16 would read as 0,
// "FF" as 255. The first typing limit is the one for base 10, the base both boxes start with.
TypedEdit* makeNumberField(const QString& name, QWidget* parent)
{
    auto* edit = new TypedEdit(name, parent);
    edit->setUpperCase(true);
    edit->setTypingLimit(DigitLimit(10));
    edit->setText(QStringLiteral("0"));
    edit->setMinimumWidth(260);
    return edit;
}

// Both base captions read "Base:"; the box and the field typed into it are named for
// assistive technology after the number field the base belongs to, in the words the
// window shows beside that field, so that the two can be told apart.
void NameBaseBox(QLabel* caption, QComboBox* box, const QString& name)
{
    SetBuddyCaption(caption, box);
    caption->setAccessibleName(name);
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
}

// Gives the empty text for a base outside 2 to 36, which leaves the field blank while such a base
// is in its box.
QString written(std::uint64_t value, int base)
{
    return QString::fromStdString(WriteInBase(value, base));
}

}  // namespace

TFormBase::TFormBase(QWidget* owner) : ToolDialog(owner, Placement::ByToolkit)
{
    setObjectName(QStringLiteral("FormBase"));
    setWindowTitle(QString::fromUtf8(Title));

    Label1 = makeLabel(QStringLiteral("Label1"),
                       QStringLiteral("Elija la base de numeración y escriba el número que desea convertir:"), this);
    Label1->setWordWrap(true);
    SetTextColour(Label1, colours::navy);
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Equivale a:"), this);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Base:"), this);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Base:"), this);

    Edit1 = makeNumberField(QStringLiteral("Edit1"), this);
    Edit2 = makeNumberField(QStringLiteral("Edit2"), this);
    ComboBox1 = makeBaseBox(QStringLiteral("ComboBox1"), this);
    ComboBox2 = makeBaseBox(QStringLiteral("ComboBox2"), this);
    SetBuddyCaption(Label1, Edit1);
    SetBuddyCaption(Label2, Edit2);
    NameBaseBox(Label3, ComboBox1, QStringLiteral("Base: número a convertir"));
    NameBaseBox(Label4, ComboBox2, QStringLiteral("Base: equivale a"));

    BitBtn1 = makeBackButton();

    auto* grid = new QGridLayout;
    grid->addWidget(Edit1, 0, 0);
    grid->addWidget(Label3, 0, 1, Qt::AlignRight);
    grid->addWidget(ComboBox1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 2, 0);
    grid->addWidget(Label4, 2, 1, Qt::AlignRight);
    grid->addWidget(ComboBox2, 2, 2);
    grid->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);
    setFixedSize(431, 218);

    setTabOrder(Edit1, ComboBox1);
    setTabOrder(ComboBox1, Edit2);
    setTabOrder(Edit2, ComboBox2);
    setTabOrder(ComboBox2, BitBtn1);
    Edit1->setFocus();

    // Connected after the fields and boxes have their first values, so no handler runs on a
    // half-built window.
    connect(Edit1, &QLineEdit::textChanged, this, &TFormBase::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormBase::Edit2Change);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TFormBase::ComboBox1Change);
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TFormBase::ComboBox2Change);
}

// Does nothing when the change came from the window itself: ComboBox1 has the focus when its
// handler rewrote this field, Edit2 when the user is typing there.
void TFormBase::Edit1Change()
{
    if (ComboBox1->hasFocus() || Edit2->hasFocus()) return;
    const auto value = ReadInBase(Edit1->text().toStdString(), Base1);
    if (!value) {
        // Too large to read: start again from zero (this handler runs once more).
        Edit1->writeText(QStringLiteral("0"));
        return;
    }
    Edit2->writeText(written(*value, Base2));
}

// Mirror of Edit1Change, with the second field as the source.
void TFormBase::Edit2Change()
{
    if (ComboBox2->hasFocus() || Edit1->hasFocus()) return;
    const auto value = ReadInBase(Edit2->text().toStdString(), Base2);
    if (!value) {
        // This write runs the handler again with "0", and that inner call updates Edit1, so the
        // outer one has nothing left to do.
        Edit2->writeText(QStringLiteral("0"));
        return;
    }
    Edit1->writeText(written(*value, Base1));
}

// Each keystroke in the box counts as a new base. With 255 in base 10 in Edit2, typing "1" on the
// way to "16" blanks Edit1, and the "6" then fills it with FF. Nothing is lost in between because
// Edit2 is only read.
void TFormBase::ComboBox1Change()
{
    Base1 = BaseFromText(ComboBox1->currentText().toStdString());
    // Binds later typing only; the write below may exceed it.
    Edit1->setTypingLimit(DigitLimit(Base1));
    // The number comes from the other field, which did not change.
    const auto value = ReadInBase(Edit2->text().toStdString(), Base2);
    Edit1->writeText(written(value.value_or(0), Base1));
}

// Mirror of ComboBox1Change: Edit1 supplies the number and only Edit2 is rewritten. If Edit1 is
// blank, it reads as 0 and Edit2 shows 0.
void TFormBase::ComboBox2Change()
{
    Base2 = BaseFromText(ComboBox2->currentText().toStdString());
    Edit2->setTypingLimit(DigitLimit(Base2));
    const auto value = ReadInBase(Edit1->text().toStdString(), Base1);
    Edit2->writeText(written(value.value_or(0), Base2));
}

}  // namespace tolvex
