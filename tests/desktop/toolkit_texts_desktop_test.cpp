// The toolkit's own texts in Spanish with the C locale, under the desktop's GTK
// platform theme (the test runs with LANG=C and that theme, see CMakeLists.txt): the buttons of the program's message boxes, the
// save dialog and a field's context menu, each shown for real and read while it
// is on the screen.
#include "desktop_support.h"

#include "core/numeric_edit.h"
#include "core/services.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace tolvex;
using namespace tolvex::desktop;

namespace {

// A text as shown, without the "&" that marks its access key (the desktop's
// theme may add one to a standard button).
QString Shown(QString text) { return text.remove(QLatin1Char('&')); }

// Every text a window shows: its buttons' texts and hints and its captions.
QStringList TextsOf(QWidget* window)
{
    QStringList texts;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window)) continue;
        if (!b->text().isEmpty()) texts << Shown(b->text());
        if (!b->toolTip().isEmpty()) texts << Shown(b->toolTip());
    }
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window) && !l->text().isEmpty()) texts << Shown(l->text());
    return texts;
}

// Runs `show`, which opens a modal window of type T; reads the window's texts
// once it is up, then `close` closes it.
template <class T>
QStringList TextsWhileShown(const std::function<void()>& show, const std::function<void(T*)>& close)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window) return;
        if (!window->isVisible()) {
            // A dialog of the desktop's own (GTK's), shown outside the toolkit:
            // none of its texts can be read, and they are not the program's.
            if (++ticks < 150) return;
            poll.stop();
            texts << QStringLiteral("(a dialog of the desktop's own)");
            close(window);
            return;
        }
        poll.stop();
        texts = TextsOf(window);
        close(window);
    });
    poll.start();
    show();
    return texts;
}

}  // namespace

class ToolkitTexts : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        ASSERT_EQ(qgetenv("LANG"), QByteArray("C")) << "the test runs with the C locale";
    }
};

TEST_F(ToolkitTexts, MessageBoxButtonsSpeakSpanish)
{
    struct Case {
        MessageButtons buttons;
        QStringList expected;
    };
    for (const Case& c : {Case{MessageButtons::Ok, {QStringLiteral("Aceptar")}},
                          Case{MessageButtons::YesNo, {QStringLiteral("Sí"), QStringLiteral("No")}}}) {
        MessageRequest request;
        request.kind = MessageKind::Ownerless;
        request.caption = QStringLiteral("Minimizando...");
        request.text = QStringLiteral("texto");
        request.buttons = c.buttons;
        // The box is answered by the desktop support's box closer, which reads its buttons.
        services().messages->show(request);
        const std::vector<test::ShownBox> shown = boxes().take();
        ASSERT_EQ(shown.size(), 1u);
        QStringList texts;
        for (const QString& b : shown.front().buttons) texts << Shown(b);
        for (const QString& e : c.expected)
            EXPECT_TRUE(texts.contains(e)) << e.toStdString() << " in " << texts.join(u'|').toStdString();
        for (const char* english : {"OK", "Yes"})
            EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
    }
}

TEST_F(ToolkitTexts, SaveDialogSpeaksSpanish)
{
    SaveFileRequest request;
    request.caption = QStringLiteral("Guardar imagen");
    request.filter = QStringLiteral("Mapa de bits (*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    QString answer = QStringLiteral("(none)");
    const QStringList texts = TextsWhileShown<QFileDialog>(
        [&] { answer = services().saveDialog->askSaveFileName(request); }, [](QFileDialog* d) { d->reject(); });
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("Guardar"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cancelar"))) << texts.join(u'|').toStdString();
    for (const char* english : {"Save", "Cancel", "Back", "Create New Folder", "Look in:", "File name:"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english << " in " << texts.join(u'|').toStdString();
}

TEST_F(ToolkitTexts, FieldContextMenuSpeaksSpanish)
{
    ASSERT_TRUE(openTool(QStringLiteral("Velocidad1")));
    QLineEdit* f = field(1);
    ASSERT_NE(f, nullptr);
    // The menu a right click opens on the field, shown as the field shows it.
    QStringList actions;
    QTimer::singleShot(0, f, [&] {
        QMenu* menu = f->createStandardContextMenu();
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) actions << Shown(a->text().section(u'\t', 0, 0));
        delete menu;
    });
    ASSERT_TRUE(test::WaitUntil([&] { return !actions.isEmpty(); }));
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(actions.contains(QLatin1String(english))) << english << " in " << actions.join(u'|').toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("Deshacer"))) << actions.join(u'|').toStdString();
}
