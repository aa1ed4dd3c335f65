// Every window from the command table, measured with the fonts it is drawn in:
// every number a field can be given shows whole, every caption fits its place,
// and every control that takes the keyboard focus looks different with it.
#include "app/Unidadpresentacion.h"
#include "app/web_helper.h"
#include "core/cell_grid.h"
#include "core/number_rules.h"
#include "core/numeric_edit.h"
#include "core/widgets.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The texts a number field must show whole: the widest that the number display
// can produce, and a typical small value.
QStringList numberTexts()
{
    // The first text is 22 characters long as written here: a sign, fifteen significant digits
    // with their point, and a three-digit negative exponent. The length limit that
    // checkNumberFields asks of a plain field that opens with a number starts just above it.
    return {localised(QStringLiteral("-1.23456789012345E-308")), localised(QStringLiteral("3.96372375036353E-7"))};
}

// Starts at the widget itself, so the web view counts as well as what it holds. The class is asked
// for by name, which needs no header of the web engine. A null widget gives false.
bool insideWebView(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("QWebEngineView")) return true;
    return false;
}

QString describe(const QWidget* w)
{
    // Both texts go in with one arg call, so an object name that happens to hold "%2" is not
    // filled in again.
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

QString plain(QString text)
{
    // A single "&" marks a mnemonic and takes no room; "&&" shows one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Comes after the doubled signs are set aside, or they would vanish too. "R&&D &x" becomes
    // "R\x01D &x", then "R\x01D x", and at last "R&D x".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Font metrics measure a string as a single line, so a caption with line breaks is split first and
// its longest line counts. An empty text gives 0.
qreal widestLine(const QFont& font, const QString& text)
{
    const QFontMetricsF m(font);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}

// The rectangle a line edit draws its text in (its two-pixel side margins and
// the caret's pixel taken off), measured through the field's own style.
int textRoom(const QLineEdit* field)
{
    // The option is filled in the way a line edit does it for its own painting, so the style
    // answers with the same contents rectangle. A field without a frame gets line width 0 and
    // loses nothing to a border.
    QStyleOptionFrame panel;
    panel.initFrom(field);
    panel.rect = field->rect();
    panel.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field) : 0;
    panel.state |= QStyle::State_Sunken;
    const QRect r =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field).marginsRemoved(field->textMargins());
    return r.width() - 5;
}

// Qt returns a negative point size for a font that was set in pixels. Such a size is converted
// with the widget's vertical resolution: 12 pixels at 96 dots per inch are 12 * 72 / 96 = 9
// points.
qreal pointSize(const QFont& font, const QWidget* w)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / w->logicalDpiY();
}

// What is wrong with one window.
struct Findings {
    // An empty list means that the check found nothing. focusAtOpening is different: it is filled
    // for a measured window in any case, and the test looks only for the prefix "not a field" in
    // it.
    QStringList cutNumbers, cutCaptions, invisibleFocus, highlightedWithoutFocus;
    QString focusAtOpening;
};

// Writes each text into the field as the program would, then reads back the font and tool tip the
// field has ended up with. The fields are changed on the way, so the text found at the start is
// put back afterwards.
void checkNumberFields(QWidget* window, Findings& f)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(window) || insideWebView(field)) continue;
        // The fields the program writes numbers into: the converter fields, and the
        // others that open showing a number.
        bool numeric = false;
        QString(field->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numeric);
        const bool written = qobject_cast<NumericEdit*>(field) || (numeric && field->maxLength() > 22);
        // The text a field opens with is measured in every visible field, numeric or not. The two
        // wide numbers are added only where the program writes numbers.
        QStringList texts{field->text()};
        if (written) texts << numberTexts();
        const QString before = field->text();
        for (const QString& text : texts) {
            {
                // The window's own reaction to the text is not what is measured here.
                const QSignalBlocker quiet(field);
                field->setText(QString());
            }
            // Runs with signals on again, so whatever adjusts the font or the tool tip on
            // textChanged gets its turn. QLineEdit sends that signal only for a real change;
            // because the field was emptied just before, even the text it opened with counts as
            // one.
            field->setText(text);
            const QFont font = field->font();
            const qreal width = QFontMetricsF(font).horizontalAdvance(field->displayText());
            const qreal size = pointSize(font, field);
            // Below the fields' design size the text has been shrunk to fit.
            const bool shrunk = written && size < 8 - 0.01;
            // A text too wide for the field even at the smallest size is drawn at that
            // size, and the tool tip shows it whole.
            const bool atSmallest = size < kSmallestFittedPointSize + 0.01;
            // Three ways to fail: the text is too wide and not excused, the font is below the
            // smallest size allowed, or the text was shrunk without a tool tip that repeats it. A
            // number 150 pixels wide in a room of 120 is excused only in a written field already
            // at the smallest size.
            if ((width > textRoom(field) && !(written && atSmallest)) || size < kSmallestFittedPointSize - 0.01 ||
                (shrunk && field->toolTip() != field->text()))
                f.cutNumbers << QStringLiteral("%1: \"%2\" %3 px in %4 px at %5 pt, tip \"%6\"")
                                    .arg(describe(field), text)
                                    .arg(width)
                                    .arg(textRoom(field))
                                    .arg(pointSize(font, field))
                                    .arg(field->toolTip());
        }
        const QSignalBlocker quiet(field);
        field->setText(before);
    }
}

// A height of -1 leaves the vertical check out. Otherwise each line break costs a full line and
// the last line only its ascent: with a height of 15 and an ascent of 12, two lines need 27
// pixels. Blank captions pass, and a font below the smallest size fails even if the text fits.
void checkCaption(QWidget* w, const QFont& font, const QString& text, int room, Findings& f, int height = -1)
{
    if (text.trimmed().isEmpty()) return;
    const qreal width = widestLine(font, text);
    const qreal needed = QFontMetricsF(font).height() * text.count(QLatin1Char('\n')) + QFontMetricsF(font).ascent();
    if (width > room || (height >= 0 && needed > height) || pointSize(font, w) < kSmallestFittedPointSize - 0.01)
        f.cutCaptions << QStringLiteral("%1: \"%2\" %3 px in %4 px").arg(describe(w), text).arg(width).arg(room);
}

void checkCaptions(QWidget* window, Findings& f)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || insideWebView(w)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            // Follows QLabel's own choice: with AutoText, the label guesses from the text whether
            // it is markup. Measuring the tags as plain text would give a width that is never
            // drawn.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            const QRect r = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                          label->margin(), label->margin()));
            if (label->wordWrap() || rich) {
                // Wrapped or rich text adapts to the width, so only the height can run short. One
                // pixel of difference is let through.
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    f.cutCaptions << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                                         .arg(describe(label), label->text())
                                         .arg(label->heightForWidth(label->width()))
                                         .arg(label->height());
                continue;
            }
            // QLabel treats "&" as a mnemonic mark only when it has a buddy; without one the sign
            // is drawn and must be measured. On the next line, the default indent of -1 counts as
            // 0 instead of adding a pixel.
            const QString text = label->buddy() ? plain(label->text()) : label->text();
            checkCaption(label, label->font(), text, r.width() - std::max(0, label->indent()), f, r.height());
        } else if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            // The square or circle and the gap beside it come from the style in use. With 13 and 6
            // pixels, a box 100 wide leaves 81 for its caption.
            const int indicator = w->style()->pixelMetric(box ? QStyle::PM_IndicatorWidth
                                                              : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                                  w->style()->pixelMetric(box ? QStyle::PM_CheckBoxLabelSpacing
                                                              : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            checkCaption(w, button->font(), plain(button->text()), w->width() - indicator, f);
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            checkCaption(w, push->font(), plain(push->text()), w->width() - 6 - icon, f);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            checkCaption(w, group->font(), plain(group->title()), w->width() - 8, f);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                checkCaption(w, tabs->font(), plain(tabs->tabText(i)), tabs->tabRect(i).width() - 8, f);
            // With no tabs the index is -1, for which Qt returns an empty rectangle, and the count
            // in the next condition keeps it from being judged. Tabs that do not fit are laid out
            // past the bar's edge, which is what shows here.
            const QRect last = tabs->tabRect(tabs->count() - 1);
            if (tabs->count() > 0 && last.right() > tabs->width())
                f.cutCaptions << QStringLiteral("%1: the last tab ends beyond the bar").arg(describe(w));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // Header texts come from the model of the table that owns the header, so headers of
            // other views are passed over.
            const auto* table = qobject_cast<QTableView*>(header->parentWidget());
            if (!table || !table->model()) continue;
            const bool across = header->orientation() == Qt::Horizontal;
            const int sections = across ? table->model()->columnCount() : table->model()->rowCount();
            for (int i = 0; i < sections; ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString text = table->model()->headerData(i, header->orientation()).toString();
                // Width and height swap roles with the orientation: a column caption has its
                // section's width and the header's height, a row caption the header's width and
                // its section's height.
                const int room = across ? header->sectionSize(i) : header->width();
                const int height = across ? header->height() : header->sectionSize(i);
                checkCaption(w, header->font(), text, room - 4, f, height);
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->isRowHidden(r)) continue;
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* it = table->item(r, c);
                    if (!it || it->text().isEmpty() || table->isColumnHidden(c)) continue;
                    // A grid whose cells the user types numbers into shrinks a wide
                    // number itself; the texts of reference tables must fit as they are.
                    if (qobject_cast<CellGrid*>(table)) continue;
                    // An item without a font of its own returns a default QFont, not the table's,
                    // so the role is asked first.
                    const QFont font = it->data(Qt::FontRole).isValid() ? it->font() : table->font();
                    checkCaption(table, font, it->text(), table->columnWidth(c) - 3, f, table->rowHeight(r));
                }
            }
        }
    }
}

// The test on the policy's bit accepts TabFocus and StrongFocus but not ClickFocus. A widget with
// a focus proxy is left out because setFocus on it would go to the proxy.
bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy() &&
           !insideWebView(w);
}

// Takes a picture of each control without the focus and another with it, and reports the control
// if the two are equal. Events are processed before each picture so that pending repaints are in
// it.
void checkFocus(QWidget* window, Findings& f)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!takesTabFocus(w, window)) continue;
        w->clearFocus();
        if (QWidget* other = window->focusWidget()) other->clearFocus();
        QApplication::processEvents();
        const QImage without = w->grab().toImage();
        // The reason matters: some styles draw the focus frame only when the focus came by
        // keyboard.
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage with = w->grab().toImage();
        if (!w->hasFocus()) continue;  // the control hands its focus on
        if (with == without) f.invisibleFocus << describe(w);
        w->clearFocus();
    }
    // A grid without the focus shows no highlighted cell.
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(window) || !grid->currentIndex().isValid() || insideWebView(grid)) continue;
        grid->clearFocus();
        QApplication::processEvents();
        const QImage picture = grid->viewport()->grab().toImage();
        // Two pixels come off each side so that grid lines and a frame around the current cell are
        // not counted. A cell of 80 by 20 leaves 76 by 16, or 1216 pixels, and is reported when
        // more than 304 have the active highlight colour.
        const QRect cell = grid->visualRect(grid->currentIndex()).adjusted(2, 2, -2, -2);
        const QRgb highlight = grid->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int lit = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (picture.rect().contains(x, y) && picture.pixel(x, y) == highlight) ++lit;
        if (lit > cell.width() * cell.height() / 4) f.highlightedWithoutFocus << describe(grid);
    }
}

class ReadableWindowsTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterAllTools();
        // The currency window is the helper program's (its own test measures it): a
        // stand-in takes its place here.
        SetWebHelperFile(QStringLiteral(TOLVEX_FAKE_WEB_HELPER));
        SetWebAddresses({QStringLiteral("about:blank"), QStringLiteral("about:blank")});
    }
};

TEST_F(ReadableWindowsTest, EveryWindowShowsItsNumbersAndCaptionsWholeAndItsFocus)
{
    const QFontInfo used(QApplication::font());
    // All widths below depend on the font, so with another one the results would mean nothing and
    // the test stops here.
    ASSERT_EQ(used.family(), DesignFamily())
        << "the design font is not the one in use; install the Liberation fonts (fonts-liberation2)";

    // The windows that open with the focus in their first field rather than on a tab bar.
    const QStringList opensInField{QStringLiteral("MedidasantiguasdeAndaluca1"),
                                   QStringLiteral("MedidasantiguasdeValencia1")};

    TFormPrincipal main;
    showActive(&main);
    for (const QString& command : ToolCommandNames()) {
        QAction* action = main.findChild<QAction*>(command);
        ASSERT_NE(action, nullptr) << command.toStdString();
        if (WindowLeftOutOfThisBuild(command)) continue;
        ASSERT_TRUE(action->isEnabled()) << "no window for " << command.toStdString();
        SCOPED_TRACE(command.toStdString());
        Findings found;
        bool opened = false;
        // The tool opens as a modal window with its own event loop, and trigger() returns only
        // when that window closes. The zero timer fires inside that loop, which is why each path
        // that finds a window ends by closing it.
        QTimer::singleShot(0, [&] {
            QWidget* tool = QApplication::activeModalWidget();
            if (!tool) return;
            opened = true;
            if (qobject_cast<WebHelperWindow*>(tool)) {
                tool->close();
                return;
            }
            if (!QTest::qWaitForWindowExposed(tool)) {
                found.focusAtOpening = QStringLiteral("window never shown");
                tool->close();
                return;
            }
            // Read before checkFocus moves the focus through the controls.
            QWidget* first = QApplication::focusWidget();
            found.focusAtOpening = first ? describe(first) : QStringLiteral("nothing");
            if (opensInField.contains(command) && first && !qobject_cast<QLineEdit*>(first) &&
                !qobject_cast<QTableView*>(first))
                found.focusAtOpening.prepend(QStringLiteral("not a field: "));
            // The order counts: captions are measured on the window as it opened, and the number
            // fields come last because that check writes into them.
            checkCaptions(tool, found);
            checkFocus(tool, found);
            checkNumberFields(tool, found);
            tool->close();
        });
        action->trigger();
        takeMessages();  // what the windows answer to the texts written is not measured here

        ASSERT_TRUE(opened);
        // From here on a failure is noted without ending the test, so the remaining commands are
        // still measured.
        EXPECT_TRUE(found.cutNumbers.isEmpty()) << found.cutNumbers.join(QStringLiteral("\n")).toStdString();
        EXPECT_TRUE(found.cutCaptions.isEmpty()) << found.cutCaptions.join(QStringLiteral("\n")).toStdString();
        EXPECT_TRUE(found.invisibleFocus.isEmpty())
            << "focus not shown: " << found.invisibleFocus.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(found.highlightedWithoutFocus.isEmpty())
            << "highlighted without the focus: " << found.highlightedWithoutFocus.join(QStringLiteral(", ")).toStdString();
        EXPECT_FALSE(found.focusAtOpening.startsWith(QStringLiteral("not a field")))
            << found.focusAtOpening.toStdString();
    }
}

}  // namespace
