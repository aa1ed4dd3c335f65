/*
 * Drives the number-to-words window through its widgets: digits go into Edit1 and the words are
 * read back from Memo1. The fixture supplies the window, and the copy button and the link are
 * checked through recorders that hold what each click produced. The comparisons are exact, so the
 * blank that ends texts such as "mil " must survive both the display and the copy.
 */
#include "numeration/Unidadletras.h"
#include "numeration/numeration_widgets.h"
#include "core/numeric_edit.h"
#include "support/test_support.h"
#include "tolvex_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class WordsWindowTest : public OneWindowTest<TFormLetras> {
protected:
    QString words() const { return window->Memo1->toPlainText(); }
};

TEST_F(WordsWindowTest, WordsFollowTheTyping)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Tolvex - números y letras"));
    EXPECT_EQ(words(), QString());
    struct Case {
        const char* typed;
        const char* words;
    };
    const Case cases[] = {
        {"21000", "veintiún mil "},
        {"200000", "doscientos mil "},
        {"1001000000", "mil un millones "},
        {"00021", "veintiuno"},
        {"000", "cero"},
        {"123456789",
         "ciento veintitrés millones cuatrocientos cincuenta y seis mil setecientos ochenta y nueve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(window->Edit1, QString::fromLatin1(c.typed));
        // The expected words hold accented letters, so they are decoded as UTF-8, while the typed
        // digits are plain ASCII and can go through Latin-1.
        EXPECT_EQ(words(), QString::fromUtf8(c.words));
    }
}

TEST_F(WordsWindowTest, OnlyDigitsAndBackspaceReachTheField)
{
    QApplication::clipboard()->setText(QStringLiteral("7"));
    typeInto(window->Edit1, QStringLiteral("1a-2 .3"));
    // If the shortcut were let through, the 7 on the clipboard would make the text "1237".
    QTest::keyClick(window->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("123"));
    EXPECT_EQ(words(), QStringLiteral("ciento veintitrés"));
    // Three digits are already there, so 15 of the 20 nines fit before the limit of 18. Eighteen
    // digits also stay below the 64-bit maximum of about 9.22E18.
    typeInto(window->Edit1, QString(20, QLatin1Char('9')));
    EXPECT_EQ(window->Edit1->text().size(), 18);
    for (int i = 0; i < 18; ++i) QTest::keyClick(window->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(window->Edit1->text(), QString());
    EXPECT_EQ(words(), QString());
}

TEST_F(WordsWindowTest, PastedTextThatIsNoWholeNumberGivesCero)
{
    // setText sends no key events, so these texts get past the key filter and reach the
    // conversion.
    for (const char* pasted : {"-5", "12a", "abc"}) {
        window->Edit1->setText(QString::fromLatin1(pasted));
        EXPECT_EQ(words(), QStringLiteral("cero")) << pasted;
    }
}

TEST_F(WordsWindowTest, CopyButtonPutsTheWordsOnTheClipboard)
{
    typeInto(window->Edit1, QStringLiteral("1000"));
    QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(recorders().clipboard.text, QStringLiteral("mil "));
    // Besides copying, the click leaves the whole text of the memo selected.
    EXPECT_EQ(window->Memo1->textCursor().selectedText(), QStringLiteral("mil "));
    EXPECT_EQ(window->SpeedButton1->toolTip(), QStringLiteral("Copiar al portapapeles"));
}

TEST_F(WordsWindowTest, OtherLanguagesLinkOpensItsPage)
{
    QTest::mouseClick(window->Label3, Qt::LeftButton);
    // The count is asserted first because indexing an empty list would be undefined behaviour.
    ASSERT_EQ(recorders().shell.opened.size(), 1u);
    EXPECT_EQ(recorders().shell.opened[0], QStringLiteral(TOLVEX_WORDS_OTHER_LANGUAGES_URL));
    EXPECT_EQ(window->Label3->toolTip(), QStringLiteral(TOLVEX_WORDS_OTHER_LANGUAGES_URL));
}

TEST_F(WordsWindowTest, EscapeClosesFromTheField)
{
    typeInto(window->Edit1, QStringLiteral("5"));
    QTest::keyClick(window->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
