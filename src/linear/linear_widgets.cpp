/*
 * Builds the fields, buttons and fraction bar of the measure windows, and reads and shows their
 * numbers. A field tells the window's writes from typing by a flag that its validator consults,
 * together with the length of the last text. Reading failures either come back as no value or are
 * thrown, to be caught where the button's work is run.
 */
#include "linear_widgets.h"

#include "core/converter_core.h"
#include "core/number_rules.h"
#include "core/services.h"
#include "core/widgets.h"

#include <QFrame>
#include <QValidator>

namespace tolvex {

// Turns down a typed or pasted text that would grow past the limit; a longer
// text the window wrote can still be shortened.
class MeasureEdit::Limit : public QValidator {
public:
    explicit Limit(MeasureEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        if (edit_->writing_ || edit_->typingLimit_ <= 0) return Acceptable;
        // With a limit of 5 and 8 characters written by the window, deleting one passes, since 7
        // is not more than 8, while a ninth is refused.
        if (input.size() > edit_->typingLimit_ && input.size() > edit_->lastLength_) return Invalid;
        return Acceptable;
    }

private:
    MeasureEdit* edit_;
};

MeasureEdit::MeasureEdit(const QString& name, QWidget* parent) : NumericEdit(name, parent)
{
    setValidator(new Limit(this));
    // Follows accepted changes, so that the validator compares a new text with the one before it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { lastLength_ = t.size(); });
}

void MeasureEdit::writeText(const QString& text)
{
    // The earlier state is put back instead of false, so a write nested in another leaves the
    // outer one marked.
    const bool wasWriting = writing_;
    writing_ = true;
    setText(text);
    writing_ = wasWriting;
    // Set here too, since setText sends no textChanged while the field's signals are blocked.
    lastLength_ = this->text().size();
    if (!hasFocus()) setCursorPosition(0);
}

void MeasureEdit::setUsable(bool usable)
{
    setEnabled(usable);
    QPalette p = palette();
    const QPalette standard = QPalette();
    const QColor background = usable ? standard.color(QPalette::Active, QPalette::Base)
                                     : standard.color(QPalette::Active, QPalette::Button);
    // Base is set in all three groups, so the colour does not change when the window loses focus
    // or the field is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(group, QPalette::Base, background);
    setPalette(p);
}

QPushButton* MakeHintedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleDescription(hint);
    // Enter presses the button that has the focus; in a field it presses "Volver".
    b->setAutoDefault(true);
    return b;
}

QPushButton* MakeStepButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = MakeHintedButton(name, caption, hint, parent);
    b->setFlat(true);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 255, 255));
    b->setPalette(p);
    return b;
}

QWidget* MakeFractionBar(QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    bar->setLineWidth(2);
    bar->setAccessibleName(QStringLiteral("Barra de fracción"));
    return bar;
}

void RunReported(const std::function<void()>& work)
{
    // What the work wrote before it threw stays written; nothing is rolled back.
    try {
        work();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    }
}

std::optional<double> NumberIn(const QLineEdit* field)
{
    const ConvertResult r = ReadField(field);
    if (!r.ok()) return std::nullopt;
    return r.value;
}

double NumberOf(const QLineEdit* field)
{
    // Builds on NumberIn, so both accept the same texts; the message quotes the field's text as it
    // stands.
    if (const std::optional<double> v = NumberIn(field)) return *v;
    throw ConversionFailure(
        (QStringLiteral("\"") + field->text() + QStringLiteral("\" no es un valor de coma flotante válido."))
            .toStdString());
}

QString Shown(double value) { return QString::fromStdString(FormatNumber(value, DecimalSeparator())); }

}  // namespace tolvex
