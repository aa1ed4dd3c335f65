/*
 * Spells out in words the number typed in a dialog, anew at each change of the field. Edit1 calls
 * back into the dialog for each key and each change, and the resulting words go to a read-only
 * memo, from which a button copies them. An event filter on the four focusable widgets closes the
 * dialog on Escape.
 */
#include "Unidadletras.h"

#include "core/converter_core.h"
#include "core/widgets.h"
#include "core/numeric_edit.h"
#include "core/services.h"
#include "numeration/numeration_widgets.h"
#include "numeration/words_rules.h"
#include "tolvex_settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex {

TFormLetras::TFormLetras(QWidget* owner) : ToolDialog(owner, Placement::ByToolkit)
{
    setObjectName(QStringLiteral("FormLetras"));
    setWindowTitle(QString::fromUtf8(Title));

    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Números:"), this);
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Letras:"), this);

    Edit1 = new NumericEdit(QStringLiteral("Edit1"), this);
    Edit1->setMaxLength(18);
    Edit1->setFont(pixelFont(13, true));
    // Both callbacks capture this, so they are valid only while the dialog lives; the destructor
    // removes them.
    Edit1->onKeyPress = [this](NumericEdit*, char16_t key) { return Edit1KeyPress(key); };
    Edit1->onChange = [this](NumericEdit*) { Edit1Change(); };

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(pixelFont(13));
    // Tab moves on to the copy button instead of being taken by the memo.
    Memo1->setTabChangesFocus(true);
    SetBuddyCaption(Label1, Edit1);
    SetBuddyCaption(Label2, Memo1);

    SpeedButton1 = new FramedToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(CopyIcon());
    SpeedButton1->setToolTip(QStringLiteral("Copiar al portapapeles"));
    SpeedButton1->setAccessibleName(QStringLiteral("Copiar al portapapeles"));
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormLetras::SpeedButton1Click);

    Label3 = new ClickableLabel(QStringLiteral("Label3"), QStringLiteral("Otros idiomas..."), this);
    SetTextColour(Label3, colours::blue);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(QStringLiteral(TOLVEX_WORDS_OTHER_LANGUAGES_URL));
    connect(Label3, &ClickableLabel::clicked, this, &TFormLetras::Label3Click);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Memo1, 3, 0);
    grid->addWidget(SpeedButton1, 3, 1, Qt::AlignTop);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(Label3, 0, Qt::AlignRight);
    setFixedSize(339, 224);

    // Each call links one pair, and each pair starts where the last one ended, which makes a
    // single chain.
    setTabOrder(Edit1, Memo1);
    setTabOrder(Memo1, SpeedButton1);
    setTabOrder(SpeedButton1, Label3);
    // The list names QWidget* because the four pointers have different types and no common one
    // could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Memo1, SpeedButton1, Label3}) w->installEventFilter(this);
    Edit1->setFocus();
}

TFormLetras::~TFormLetras()
{
    // Edit1 is a child widget, destroyed by the base class after this destructor has run. A
    // callback fired in between would reach a dialog that is already partly gone.
    Edit1->onChange = nullptr;
    Edit1->onKeyPress = nullptr;
}

void TFormLetras::Edit1Change()
{
    // The whole text is converted again each time, so nothing is carried over from the previous
    // number.
    Memo1->setPlainText(QString::fromStdString(numeration::WordsForFieldText(Edit1->text().toStdString())));
}

char16_t TFormLetras::Edit1KeyPress(char16_t key)
{
    // Digits and Backspace only; the clipboard keys are dropped too.
    if ((key >= u'0' && key <= u'9') || key == kBackspace) return key;
    // Returning 0 drops the key.
    return 0;
}

void TFormLetras::SpeedButton1Click()
{
    // The selection only shows the user what was copied; the clipboard receives the full text of
    // the memo in any case.
    Memo1->selectAll();
    services().clipboard->setText(Memo1->toPlainText());
}

void TFormLetras::Label3Click() { services().shell->open(QStringLiteral(TOLVEX_WORDS_OTHER_LANGUAGES_URL)); }

bool TFormLetras::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast is valid only for a key event. Returning true
    // consumes the key, so the focused widget does not see it.
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

bool TFormLetras::FormKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) return false;
    // Closes the dialog with the rejected result; other keys go on to the widget.
    reject();
    return true;
}

}  // namespace tolvex
