/*
 * Shows groups of linked fields, a base field and its units, where typing in one updates the
 * others. A typed key or Delete lowers the propagating flag and makes its field the active edit;
 * the text change then arrives at change, which picks the handler. unitChange turns the typed unit
 * into the group's stored base value and rewrites the base field, and baseChange spreads that
 * value to the units and the text box. The flag stays up until the next such key, so the written
 * fields start no second round.
 */
#include "Unidadvalencia.h"

#include "historic_widgets.h"
#include "valencia_pages.h"
#include "valencia_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex {

using valencia::Group;

namespace {

// The box is painted in the button colour, so that it looks like part of the page and not like a
// place to type.
QPlainTextEdit* makeMemo(const QString& name, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // A describer of the fields beside it, with no frame to show a focus in: it
    // takes no Tab stop (a click still selects its text for copying).
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setAccessibleName(QStringLiteral("Equivalencia en medidas antiguas"));
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    memo->setPalette(p);
    memo->setMinimumWidth(210);
    return memo;
}

QString localText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFormValencia::TFormValencia(QWidget* owner) : ConverterWindow(owner)
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->insertWidget(0, MakeBanner(QStringLiteral("Panel1"), QStringLiteral("MEDIDAS ANTIGUAS DE VALENCIA"), this));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Páginas de medidas"));
    outer->insertWidget(1, PageControl1, 1);

    const auto& groups = valencia::Groups();
    std::vector<NumericEdit*> order;
    auto addField = [&](QGridLayout* grid, int number, const char* caption, int row) {
        QLabel* label = nullptr;
        NumericEdit* edit = addUnitField(number, QString::fromUtf8(caption), colours::navy, grid, row, 0, &label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        order.push_back(edit);
        return edit;
    };
    // A page with one group: the base field, then the unit fields, and its text box.
    auto addPage = [&](const Group& g, int memoNumber) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(4);
        int row = 0;
        addField(grid, g.baseField, g.baseLabel, row++);
        for (const auto& u : g.units) addField(grid, u.field, u.label, row++);
        grid->setRowStretch(row, 1);
        // A memoNumber of 0 makes a page without a text box. By now row has counted the fields, so
        // the box spans exactly their rows.
        if (memoNumber > 0) {
            QPlainTextEdit* memo = makeMemo(QStringLiteral("Memo%1").arg(memoNumber), page);
            memos_[memoNumber - 1] = memo;
            grid->addWidget(memo, 0, 3, row, 1);
        }
        grid->setColumnStretch(2, 0);
        PageControl1->addTab(page, QString::fromUtf8(g.name));
        return grid;
    };

    // memoOf picks a box by the group's describer, not by its page. The numbers given here have to
    // agree with its switch: 1 for length, 2 for surface, 3 for volume, 4 for weight.
    addPage(groups[0], 1);
    QGridLayout* agrarias = addPage(groups[1], 0);
    addPage(groups[2], 2);
    addPage(groups[3], 3);
    addPage(groups[4], 4);

    // The land fanega's size, shown on its field and caption.
    const QString fanegaHint = QStringLiteral("Fanega superficial de 1012 ½ varas valencianas cuadradas");
    field(10)->setToolTip(fanegaHint);
    caption(10)->setToolTip(fanegaHint);
    SpeedButton1 = MakePictureButton(QStringLiteral("SpeedButton1"), QStringLiteral("Aclaración"), this);
    agrarias->addWidget(SpeedButton1, 2, 2, Qt::AlignLeft);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    // Wine and oil, each in its own frame.
    auto* liquids = new QWidget;
    auto* liquidsLayout = new QHBoxLayout(liquids);
    auto addFrame = [&](const char* name, const Group& g) {
        auto* box = new QGroupBox(QString::fromUtf8(g.name), liquids);
        box->setObjectName(QString::fromUtf8(name));
        auto* grid = new QGridLayout(box);
        int row = 0;
        addField(grid, g.baseField, g.baseLabel, row++);
        for (const auto& u : g.units) addField(grid, u.field, u.label, row++);
        grid->setRowStretch(row, 1);
        liquidsLayout->addWidget(box);
    };
    addFrame("GroupBox1", groups[valencia::kFirstLiquidGroup]);
    addFrame("GroupBox2", groups[valencia::kFirstLiquidGroup + 1]);
    PageControl1->addTab(liquids, QString::fromUtf8(valencia::kLiquidsPage));

    QPushButton* back = addBackButton();
    back->setObjectName(QStringLiteral("BitBtn1"));
    setTabOrderOf(order);

    setWindowTitle(QString::fromUtf8(Title));
    setFixedSize(541, 404);
    setActiveEdit(field(1));
    PageControl1->setCurrentIndex(0);
    // The window opens ready for typing, with the focus in its first field.
    field(1)->setFocus();
}

QPlainTextEdit* TFormValencia::memo(int n) const { return n >= 1 && n <= 4 ? memos_[n - 1] : nullptr; }

// Null for a group whose describer is None, so callers test the result before using it.
QPlainTextEdit* TFormValencia::memoOf(const Group& group) const
{
    switch (group.describer) {
    case valencia::Describer::Length: return memos_[0];
    case valencia::Describer::Surface: return memos_[1];
    case valencia::Describer::Volume: return memos_[2];
    case valencia::Describer::Weight: return memos_[3];
    case valencia::Describer::None: break;
    }
    return nullptr;
}

// Only Delete starts a new edit here; other keys that go down change nothing until
// they type a character.
void TFormValencia::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete) return;
    setPropagating(false);
    setActiveEdit(f);
}

// The flag and the active edit are set before the character is filtered. When the text then
// changes, baseChange is open again and knows which field to leave alone.
char16_t TFormValencia::keyPress(NumericEdit* f, char16_t key)
{
    setPropagating(false);
    setActiveEdit(f);
    return ConverterWindow::keyPress(f, key);
}

// A base field drives its units, and a unit drives its base. A field that belongs to no group is
// ignored.
void TFormValencia::change(NumericEdit* f)
{
    const Group* group = valencia::GroupOfField(f->number());
    if (!group) return;
    if (f->number() == group->baseField) baseChange(*group);
    else unitChange(*group, f);
}

// Raises the flag and does not lower it. Writing the units sends their changes through unitChange,
// which may write the base field again, and that second call has to stop at the first line.
void TFormValencia::baseChange(const Group& group)
{
    if (propagating()) return;
    setPropagating(true);
    NumericEdit* base = field(group.baseField);
    // An empty base empties the whole group, while an incomplete number leaves the other fields as
    // they are.
    switch (Check(base)) {
    case tsEmpty: ClearGroup(group); return;
    case tsIncomplete: return;
    case tsComplete: break;
    }
    // With the focus in the base field, its text is the source. Otherwise unitChange has already
    // stored the value, and the units are worked out from that and not from the displayed text.
    if (hasKeyboardFocus(base)) {
        const ConvertResult r = ReadField(base);
        if (!r.ok()) {
            ShowInvalidNumber(activeEdit());
            return;
        }
        setValue(group.baseField, r.value);
    }
    const double baseValue = value(group.baseField);
    // Every value is computed before any field is written, so a value that leaves
    // the double range stops the update with every field as it was.
    const std::vector<double> values = valencia::ForwardValues(group, baseValue);
    double described = 0.0;
    for (size_t i = 0; i < group.units.size(); ++i) {
        const int number = group.units[i].field;
        // Taken before the active field is skipped, so the text box still gets its quantity when
        // the user is typing in the described field itself.
        if (number == group.describedField) described = values[i];
        NumericEdit* target = field(number);
        if (target == activeEdit()) continue;
        writeValue(target, values[i], Plain);
    }
    if (QPlainTextEdit* memo = memoOf(group)) {
        memo->setPlainText(localText(valencia::Describe(group.describer, described, DecimalSeparator(), "\n")));
    }
}

// Reached when the user types in a unit and also when baseChange writes one. The loop therefore
// looks for the unit with the keyboard focus instead of trusting changed, since that is the field
// holding the user's number.
void TFormValencia::unitChange(const Group& group, NumericEdit* changed)
{
    switch (Check(changed)) {
    case tsEmpty:
        ClearGroup(group);
        return;
    case tsIncomplete: return;
    case tsComplete: break;
    }
    for (const auto& u : group.units) {
        NumericEdit* unit = field(u.field);
        if (!hasKeyboardFocus(unit)) continue;
        const ConvertResult r = ReadField(unit);
        if (!r.ok()) {
            ShowInvalidNumber(activeEdit());
            return;
        }
        // Must come before the base field is written, because baseChange runs during that write
        // and reads this value. With a unit of size 0.25, for example, 3 typed stores 3 × 0.25 =
        // 0.75.
        setValue(group.baseField, NarrowChecked(static_cast<long double>(r.value) * u.size));
        break;
    }
    NumericEdit* base = field(group.baseField);
    // When the user is typing in the base field, this call comes from a unit that baseChange
    // wrote. Writing the base here would overwrite the typing.
    if (hasKeyboardFocus(base)) return;
    writeText(base, DisplayText(value(group.baseField), Plain));
}

// Empties the group's fields by name; each emptied field clears again through its
// own handler until all are empty. The group's text box is emptied with them.
void TFormValencia::ClearGroup(const Group& group)
{
    if (QPlainTextEdit* memo = memoOf(group)) memo->clear();
    // Both ends of the range are included, and a number that has no field is skipped.
    for (int i = group.firstField; i <= group.lastField; ++i) {
        if (NumericEdit* f = field(i)) writeText(f, QString());
    }
}

void TFormValencia::SpeedButton1Click()
{
    ShowOwnedBox(this, QStringLiteral("Aclaración"),
                 QStringLiteral("Fanega - Cuartilla - Celemín - Cuartillo:\n"
                                "Son medidas de capacidad para áridos.\n"
                                "Aquí significan: espacio de tierra en que se siembra una fanega, cuartilla, "
                                "celemín o cuartillo de trigo.\n"),
                 MessageIcon::Information);
}

}  // namespace tolvex
