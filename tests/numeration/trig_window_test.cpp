/*
 * Drives the trigonometric window with simulated keys, clicks, drags and wheel turns, then reads
 * back its fields, picture and message boxes. A value typed into one of the fourteen fields sets
 * the angle, and the other fields and the drawing follow from it; fields 1 to 3 hold degrees,
 * minutes and seconds, 4 the radians and 5 to 14 the ten functions in enumerator order. The
 * fixture finds segments by recomputing the figure from the window's own angle, centre and radius,
 * so the pixel checks keep up with zoom and drag.
 */
#include "numeration/U_trigonometricas.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace tolvex;
using namespace tolvex::test;

namespace {

const QString kNotShown = QStringLiteral("- - -");
// Indexed by trig::Function, so the order must follow the enumerators. drawnNear looks for these
// exact colours; a blended shade would not count.
const QColor kColours[trig::kFunctionCount] = {
    {255, 0, 0}, {0, 205, 0}, {0, 0, 255}, {0, 150, 0}, {128, 0, 0},
    {0, 255, 255}, {255, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 131, 171},
};

class TrigWindowTest : public WindowTest<TForm_Trigonometricas> {
protected:
    QImage picture() const { return window->Image1->image(); }
    // The colour is drawn at the pixel or right beside it (lines two pixels wide
    // fall on either side of their path).
    bool drawnNear(QPoint at, const QColor& colour) const
    {
        const QImage image = picture();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
            }
        return false;
    }
    void checkOnly(int function)
    {
        for (int i = 0; i < trig::kFunctionCount; ++i) window->CheckBoxes[i]->setChecked(i == function);
    }
    // Uses the same FigureOf as the rule tests, with the window's current state. At 30° the sine
    // runs from (403, 195) to (403, 264), so its middle is (403, 229); the middle keeps clear of
    // the ends, where segments meet.
    QPoint middleOf(trig::Function f) const
    {
        const trig::Figure figure =
            trig::FigureOf(window->TrigAngle, window->CentreX, window->CentreY, window->Radius);
        const trig::Segment& s = figure.segments[f];
        return QPoint((s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2);
    }
    QPoint circleAt45() const
    {
        // For the starting radius of 140 this is 98.99 truncated to 98, giving the pixel (380,
        // 166); drawnNear absorbs the fraction lost.
        const int d = static_cast<int>(window->Radius * std::sqrt(0.5));
        return QPoint(window->CentreX + d, window->CentreY - d);
    }
    std::map<int, QString> allTexts() const
    {
        std::map<int, QString> t;
        for (int i = 1; i <= 14; ++i) t[i] = text(i);
        return t;
    }
};

TEST_P(TrigWindowTest, OpensOnTheAngleZero)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Funciones Trigonométricas"));
    EXPECT_EQ(window->size(), QSize(774, 530));
    EXPECT_EQ(QApplication::focusWidget(), edit(1));
    expectTexts({{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "1"}, {7, "0"}});
    // The dashes here come from unticked boxes and not only from undefined values: the secant of 0
    // is 1 and its segment can be drawn.
    for (int i = 8; i <= 14; ++i) EXPECT_EQ(text(i), kNotShown) << i;
    EXPECT_EQ(window->CentreX, 282);
    EXPECT_EQ(window->CentreY, 264);
    EXPECT_EQ(edit(5)->accessibleName(), QStringLiteral("sen(ø) = "));
    EXPECT_EQ(window->TrackBar1->accessibleName(), QStringLiteral("Zoom:"));
    EXPECT_FALSE(window->BitBtn1->accessibleName().isEmpty());
    EXPECT_FALSE(window->Image1->accessibleName().isEmpty());
    // The cosine lies along the axis, the circle around the centre.
    EXPECT_TRUE(drawnNear({282 + 70, 264}, kColours[trig::Cos]));
    EXPECT_TRUE(drawnNear(circleAt45(), QColor(40, 0, 40)));
}

TEST_P(TrigWindowTest, AnyFieldGivesTheAngle)
{
    struct Case {
        int field;
        const char* typed;
        std::map<int, QString> shows;
    };
    // Function fields go through the inverse: versine 1.5 means cos = -0.5 and 120°, exsec 1 means
    // a secant of 2 and 60°, excosec -2 means a cosecant of -1 and -90°. 900 minutes are 15°,
    // which reaches the radians while the degrees field still says 0.
    const Case cases[] = {
        {1, "30", {{2, "0"}, {3, "0"}, {4, "0.523598775598299"}, {5, "0.5"}, {6, "0.8660254"}, {7, "0.57735027"}}},
        {5, "1", {{1, "90"}, {2, "0"}, {3, "0"}, {4, "1.5707963267949"}, {6, "0"}, {7, "- - -"}}},
        {8, "0", {{1, "90"}, {2, "0"}, {3, "0"}, {4, "1.5707963267949"}, {5, "1"}}},
        {4, "7", {{1, "401"}, {2, "4"}, {3, "13.64"}, {5, "0.6569866"}}},
        {6, "-0.5", {{1, "120"}, {2, "0"}, {3, "0"}, {5, "0.8660254"}, {7, "-1.73205081"}}},
        {7, "-1", {{1, "-45"}, {2, "0"}, {3, "0"}, {5, "-0.70710678"}}},
        {13, "1", {{1, "60"}, {4, "1.0471975511966"}, {5, "0.8660254"}}},
        {11, "1.5", {{1, "120"}, {6, "-0.5"}}},
        {12, "2", {{1, "-90"}, {5, "-1"}}},
        {14, "-2", {{1, "-90"}, {6, "0"}}},
        // Typed degrees and minutes stay as typed: the angle is the sum of the three parts.
        {1, "0.5", {{2, "0"}, {3, "0"}, {4, "0.00872664625997165"}}},
        {2, "900", {{1, "0"}, {3, "0"}, {4, "0.261799387799149"}, {5, "0.25881905"}}},
        {3, "5400", {{1, "0"}, {2, "0"}, {4, "0.0261799387799149"}}},
        {1, "-0.5", {{4, "-0.00872664625997165"}}},
    };
    for (const Case& c : cases) {
        const QString typed = localised(QString::fromLatin1(c.typed));
        // Each case starts from a newly opened window. The three angle parts are added together,
        // so minutes left by one case would shift the degrees typed in the next.
        open();
        retype(edit(c.field), typed);
        expectTexts(c.shows, QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field));
        EXPECT_EQ(text(c.field), typed);
        expectNoInfinityShown();
    }
}

TEST_P(TrigWindowTest, ValuesOutsideADomainAreRefusedWithTheirMessage)
{
    struct Case {
        int field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {5, "1.5", "Argumento para el arco seno fuera de rango"},
        {6, "-2", "Argumento para el arco coseno fuera de rango"},
        {9, "0.5", "Argumento para el arco secante fuera de rango."},
        {10, "0.5", "Argumento para el arco cosecante fuera de rango."},
        {11, "3", "Argumento para el arco seno verso fuera de rango."},
        {12, "-1", "Argumento para el arco coseno verso fuera de rango."},
        {13, "-1", "La secante externa de un ángulo no puede ser -1."},
        {13, "-0.5", "Argumento para el arco secante externa fuera de rango."},
        {14, "-0.5", "Argumento para el arco cosecante externo fuera de rango."},
        {14, "-1", "Argumento para el arco cosecante externo fuera de rango."},
    };
    for (const Case& c : cases) {
        const QString typed = localised(QString::fromLatin1(c.typed));
        open();
        retype(edit(7), QStringLiteral("1"));  // 45°
        // The text but its last key is put in place first (some of those texts are
        // out of the domain themselves), then the last key is typed.
        edit(c.field)->setText(typed.left(typed.size() - 1));
        // Focus moves only after setText, and the count of one message below shows that the
        // partial text, such as the "0." left for the secant, raised none of its own.
        edit(c.field)->setFocus();
        edit(c.field)->end(false);
        auto before = allTexts();
        QTest::keyClick(edit(c.field), typed.back().toLatin1());
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u) << c.typed;
        EXPECT_EQ(messages[0].kind, MessageKind::Owned);
        EXPECT_EQ(messages[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(edit(c.field)->selectedText(), typed);
        // The refused text stays in its field, selected so that the next key replaces it, and the
        // thirteen others keep the values they had for 45°.
        before[c.field] = typed;
        EXPECT_EQ(allTexts(), before) << c.typed;
    }
}

TEST_P(TrigWindowTest, TextsThatAreNotNumbers)
{
    // Pasted into a function field.
    edit(5)->setFocus();
    edit(5)->insert(QStringLiteral("abc"));
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("No es un número válido.")));
    // An unreadable function value leaves the angle alone; a bad sexagesimal part, below, also
    // loses its text.
    EXPECT_EQ(text(1), QStringLiteral("0"));

    // Pasted into a sexagesimal field: the conversion message, then the field is emptied.
    edit(2)->setFocus();
    edit(2)->selectAll();
    edit(2)->insert(QStringLiteral("x1"));
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(text(2), QString());

    // Degrees beyond 1e200.
    retype(edit(1), QStringLiteral("1e201"));
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Plain);
    // Just past the limit of 1e200 degrees. The message quotes the exponent in upper case although
    // it was typed in lower case.
    EXPECT_EQ(messages[0].text, QStringLiteral("1E201 es mucho."));
    EXPECT_EQ(text(1), QString());

    // Radians whose degrees leave the double range: reported, the fields kept.
    retype(edit(4), QStringLiteral("1e30"));
    const auto before = allTexts();
    // 1e30 radians are accepted. The extra 7 makes 1e307, about 5.7e308 degrees and past the
    // largest double of about 1.8e308, so the overflow falls on exactly one key and one report.
    QTest::keyClick(edit(4), '7');
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    auto after = before;
    after[4] = QStringLiteral("1E307");
    EXPECT_EQ(allTexts(), after);
    expectNoInfinityShown();
}

// A number beyond the double range pasted over a part of the angle: the conversion's
// own box, then "No es un número válido." for the field, whose text stays selected;
// the angle and every other field stay as they were.
TEST_P(TrigWindowTest, PastedPartBeyondTheDoubleRangeKeepsTheAngle)
{
    struct Case {
        int field;
        const char* pasted;
    };
    const Case cases[] = {{1, "1E400"}, {2, "-1e400"}, {3, "2E309"}};
    for (const Case& c : cases) {
        const QString pasted = QString::fromLatin1(c.pasted);
        retype(edit(c.field), QStringLiteral("0"));
        // Thirty degrees give a non-zero angle, so a reset to 0 by the failed paste would show.
        retype(edit(1), QStringLiteral("30"));
        const double angle = window->TrigAngle;
        auto expected = allTexts();
        expected[c.field] = pasted;

        QGuiApplication::clipboard()->setText(pasted);
        edit(c.field)->setFocus();
        edit(c.field)->selectAll();
        QTest::keyClick(edit(c.field), Qt::Key_V, Qt::ControlModifier);

        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 2u) << c.pasted;
        EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión")) << c.pasted;
        EXPECT_TRUE(messages[0].text.contains(pasted)) << c.pasted;
        EXPECT_EQ(messages[1].caption, QStringLiteral("Error")) << c.pasted;
        EXPECT_EQ(messages[1].text, QStringLiteral("\"") + pasted + QStringLiteral("\"\nNo es un número válido."))
            << c.pasted;
        EXPECT_EQ(edit(c.field)->selectedText(), pasted) << c.pasted;
        EXPECT_EQ(window->TrigAngle, angle) << c.pasted;
        EXPECT_EQ(allTexts(), expected) << c.pasted;
        expectNoInfinityShown();
    }
}

TEST_P(TrigWindowTest, AnEmptiedFunctionFieldWaitsForTheNextChange)
{
    retype(edit(1), QStringLiteral("30"));
    edit(7)->setFocus();
    edit(7)->selectAll();
    QTest::keyClick(edit(7), Qt::Key_Delete);
    // Emptying the field sets the stored angle to 0 at once but leaves the other fields showing
    // 30°, so state and display differ until the next key: tangent 1 then brings 45°.
    EXPECT_EQ(window->TrigAngle, 0);
    expectTexts({{1, "30"}, {5, "0.5"}});
    QTest::keyClicks(edit(7), QStringLiteral("1"));
    expectTexts({{1, "45"}, {5, "0.70710678"}});
}

TEST_P(TrigWindowTest, EachCheckBoxDrawsItsSegmentAndShowsItsValue)
{
    retype(edit(1), QStringLiteral("30"));
    for (int f = 0; f < trig::kFunctionCount; ++f) {
        SCOPED_TRACE(f);
        // One segment at a time, because some overlap: the external secant lies on the far end of
        // the secant's line, and drawn together one could hide the other's colour.
        checkOnly(f);
        const auto function = static_cast<trig::Function>(f);
        EXPECT_TRUE(drawnNear(middleOf(function), kColours[f]));
        for (int other = 0; other < trig::kFunctionCount; ++other) {
            if (other == f) EXPECT_NE(text(5 + other), kNotShown);
            else EXPECT_EQ(text(5 + other), kNotShown) << other;
        }
        window->CheckBoxes[f]->click();
        EXPECT_FALSE(drawnNear(middleOf(function), kColours[f]));
        EXPECT_EQ(text(5 + f), kNotShown);
    }
    for (auto* box : window->CheckBoxes) box->setChecked(true);
    expectTexts({{5, "0.5"}, {6, "0.8660254"}, {7, "0.57735027"}, {8, "1.73205081"}, {9, "1.15470054"},
                 {10, "2"}, {11, "0.1339746"}, {12, "0.5"}, {13, "0.15470054"}, {14, "1"}});
}

TEST_P(TrigWindowTest, SegmentsUnderAPixelShowDashesAtEveryZoom)
{
    // With every box ticked, dashes can come only from segments that cannot be drawn.
    for (auto* box : window->CheckBoxes) box->setChecked(true);
    retype(edit(4), localised(QStringLiteral("0.001")));
    for (int position : {50, 100}) {
        // The radius is 140 and then 270, so the sine of 0.001 spans 0.14 and 0.27 pixels.
        // Cotangent, cosecant and excosecant show dashes at both, while sine and tangent still
        // show their value.
        window->TrackBar1->setValue(position);
        for (int n : {8, 10, 14}) EXPECT_EQ(text(n), kNotShown) << n << " at " << position;
        expectTexts({{5, "0.001"}, {7, "0.001"}});
    }
    // 90°: neither tangent nor secant, and never an infinity.
    open();
    for (auto* box : window->CheckBoxes) box->setChecked(true);
    retype(edit(1), QStringLiteral("90"));
    for (int n : {7, 9, 13}) EXPECT_EQ(text(n), kNotShown) << n;
    expectTexts({{8, "0"}, {10, "1"}, {14, "0"}});
    expectNoInfinityShown();
}

TEST_P(TrigWindowTest, ZoomDragAndWheelMoveTheCircle)
{
    // Position 50 comes last because the wheel step further down counts on starting from it.
    const std::pair<int, int> zoom[] = {{0, 10}, {100, 270}, {50, 140}};
    for (const auto& [position, radius] : zoom) {
        window->TrackBar1->setValue(position);
        EXPECT_EQ(window->Radius, radius);
        EXPECT_TRUE(drawnNear(circleAt45(), QColor(40, 0, 40))) << position;
    }

    const QPoint from(100, 100), to(160, 130);
    QMouseEvent press(QEvent::MouseButtonPress, from, window->Image1->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Image1, &press);
    // A move event carries no button of its own; the held ones are in the buttons argument. That
    // is what separates this drag from the hover below.
    QMouseEvent move(QEvent::MouseMove, to, window->Image1->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->Image1, &move);
    // The centre moves by the pointer's displacement, (60, 30), not to the pointer itself.
    EXPECT_EQ(window->CentreX, 282 + 60);
    EXPECT_EQ(window->CentreY, 264 + 30);
    EXPECT_TRUE(drawnNear(circleAt45(), QColor(40, 0, 40)));
    // Moving without a button does not drag.
    QMouseEvent hover(QEvent::MouseMove, from, window->Image1->mapToGlobal(from), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->Image1, &hover);
    EXPECT_EQ(window->CentreX, 342);

    const QPoint at(200, 200);
    // An angle delta of 120 is one notch of a common wheel in Qt. It moves the slider one step, to
    // 51, and the radius to 142.6 truncated to 142.
    QWheelEvent wheel(at, window->Image1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->Image1, &wheel);
    EXPECT_EQ(window->TrackBar1->value(), 51);
    EXPECT_TRUE(window->TrackBar1->hasFocus());
    EXPECT_EQ(window->Radius, 142);
}

TEST_P(TrigWindowTest, AnimationTurnsWhileTheButtonIsHeld)
{
    retype(edit(2), QStringLiteral("30"));
    QTest::mousePress(window->BitBtn1, Qt::LeftButton);
    // Pressing turns the angle one degree at once, without waiting for the timer, and keeps the
    // minutes: 1° 30' is 0.02618 rad.
    expectTexts({{1, "1"}, {2, "30"}, {4, "0.0261799387799149"}});
    // The animation's timer turns the angle a degree at a time.
    ASSERT_TRUE(WaitUntil([&] { return window->Degrees >= 3; })) << "the angle stays at " << window->Degrees;
    // Read just before the release, with no wait in between, so a later difference means a turn
    // after the button was let go.
    const double degrees = window->Degrees;
    EXPECT_GE(degrees, 3);
    QTest::mouseRelease(window->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(window->Animating);
    // Three of the timer's periods (20 ms) without a turn.
    EXPECT_FALSE(SeenWithin(60, [&] { return window->Degrees != degrees; })) << "it turned after the release";
    EXPECT_EQ(window->Degrees, degrees);
    EXPECT_EQ(text(1), QString::number(static_cast<int>(degrees)));

    // Closed while the button is held: nothing runs on the closed window.
    QTest::mousePress(window->BitBtn1, Qt::LeftButton);
    // Read after the press, which has already added a degree itself.
    const double closedAt = window->Degrees;
    window->close();
    EXPECT_FALSE(window->Animating);
    EXPECT_FALSE(SeenWithin(60, [&] { return window->Degrees != closedAt; })) << "it turned on the closed window";
    // Pending events are run after the window is destroyed, so one still aimed at it would surface
    // here.
    window.reset();
    ProcessPendingEvents();
}

TEST_P(TrigWindowTest, TheAnimationStopsWhenTheWindowIsLeft)
{
    // The button is not released in this test: losing activation alone has to stop the animation.
    QTest::mousePress(window->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(window->Animating);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(window->Animating);
}

TEST_P(TrigWindowTest, PictureIsSavedAsABitmap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("círculo.bmp"));
    retype(edit(1), QStringLiteral("30"));
    // One answer for each of the three clicks on Button1 in this test.
    recorders().saveDialog.answers = {path, path, QString()};
    window->Button1->click();
    ASSERT_EQ(recorders().saveDialog.asked.size(), 1u);
    EXPECT_EQ(recorders().saveDialog.asked[0].defaultSuffix, QStringLiteral("bmp"));
    EXPECT_TRUE(recorders().saveDialog.asked[0].filter.contains(QStringLiteral("*.bmp")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "BM");
    file.close();
    QImage saved(path, "BMP");
    ASSERT_EQ(saved.size(), QSize(564, 529));
    EXPECT_EQ(saved.pixelColor(middleOf(trig::Sin)), picture().pixelColor(middleOf(trig::Sin)));

    // Saved again over it (the dialog has asked), then cancelled.
    retype(edit(1), QStringLiteral("60"));
    window->Button1->click();
    // middleOf now follows 60°, at about (352, 203), where the 30° picture has no sine line; the
    // colour there proves the file was replaced.
    EXPECT_EQ(QImage(path, "BMP").pixelColor(middleOf(trig::Sin)), kColours[trig::Sin]);
    window->Button1->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("círculo.bmp")});
}

TEST_P(TrigWindowTest, AFailedSaveIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no/existe.bmp"));
    recorders().saveDialog.answers = {missingFolder};
    window->Button1->click();
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Owned);
    EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(missingFolder)));
    // Thirty characters beyond the path mean that the message also explains something, without
    // pinning its wording.
    EXPECT_GT(messages[0].text.size(), QDir::toNativeSeparators(missingFolder).size() + 30);
    EXPECT_FALSE(QFile::exists(missingFolder));

    FailingFileWriter full(QStringLiteral("No queda espacio en el dispositivo"));
    FileWriteService* real = services().fileWriter;
    // The service pointer is shared and here refers to a local object. It is put back right after
    // the click, before a failing ASSERT can leave the test and strand it on a dead object.
    services().fileWriter = &full;
    recorders().saveDialog.answers = {dir.filePath(QStringLiteral("lleno.bmp"))};
    window->Button1->click();
    services().fileWriter = real;
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("No queda espacio en el dispositivo")));
    // Covers both failures: the failed write must not leave a partial lleno.bmp, nor the missing
    // folder a file elsewhere in the directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(TrigWindowTest, EscapeCloses)
{
    QTest::keyClick(edit(1), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// The TEST_P cases run only through an instantiation, which this macro provides.
TOLVEX_WITH_BOTH_SEPARATORS(TrigWindowTest);

}  // namespace
