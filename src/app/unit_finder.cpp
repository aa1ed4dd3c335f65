#include "unit_finder.h"

#include "Unidadpresentacion.h"
#include "core/widgets.h"
#include "finder_catalogue.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tolvex {

// The results as the list shows them: only the rows in view are ever read.
class FinderResults : public QAbstractListModel {
public:
    FinderResults(const UnitCatalogue& catalogue, QObject* parent) : QAbstractListModel(parent), catalogue_(catalogue)
    {
    }

    void setHits(std::vector<SearchHit> hits)
    {
        beginResetModel();
        hits_ = std::move(hits);
        endResetModel();
    }
    const std::vector<SearchHit>& hits() const { return hits_; }
    const CatalogueEntry& entry(int row) const { return catalogue_.entries()[hits_[static_cast<size_t>(row)].entry]; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(hits_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const CatalogueEntry& e = entry(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return QString::fromStdString(ResultText(e));
        case Qt::AccessibleTextRole:
            // Spoken as the unit, then where it lives.
            return QString::fromStdString(e.caption + ", " + DescribePlace(e));
        default:
            return {};
        }
    }

private:
    const UnitCatalogue& catalogue_;
    std::vector<SearchHit> hits_;
};

UnitFinder::UnitFinder(const UnitCatalogue& catalogue, QWidget* owner)
    : ToolDialog(owner, Placement::ByToolkit), catalogue_(catalogue)
{
    setObjectName(QStringLiteral("FormBuscar"));
    setWindowTitle(QStringLiteral("Buscar unidad"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    auto* label1 = new QLabel(QStringLiteral("&Unidad o ventana:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    SetTextColour(label1, QColor(0, 0, 128));
    layout->addWidget(label1);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Unidad buscada"));
    Edit1->setAccessibleDescription(
        QStringLiteral("Escriba parte del nombre de una unidad; Intro abre el primer resultado, Abajo pasa a la lista"));
    label1->setBuddy(Edit1);
    layout->addWidget(Edit1);

    results_ = new FinderResults(catalogue_, this);
    ListBox1 = new QListView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Resultados"));
    ListBox1->setModel(results_);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setTextElideMode(Qt::ElideMiddle);
    layout->addWidget(ListBox1, 1);

    Edit1->installEventFilter(this);
    ListBox1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &UnitFinder::search);
    connect(ListBox1, &QListView::doubleClicked, this, [this](const QModelIndex& index) { choose(index.row()); });

    setFixedSize(520, 340);
    Edit1->setFocus();
}

UnitFinder::~UnitFinder() = default;

const std::vector<SearchHit>& UnitFinder::hits() const { return results_->hits(); }

void UnitFinder::search()
{
    results_->setHits(catalogue_.search(Edit1->text().toStdString()));
    // The best result is the one Enter opens, until the user picks another.
    if (results_->rowCount() > 0) ListBox1->setCurrentIndex(results_->index(0));
}

void UnitFinder::choose(int row)
{
    if (row < 0 || row >= results_->rowCount()) return;
    chosen_ = &results_->entry(row);
    accept();
}

bool UnitFinder::event(QEvent* event)
{
    // Escape is this window's own key: the main window's Escape, which ends the
    // program, must not take it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return ToolDialog::event(event);
}

bool UnitFinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return ToolDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == Edit1) {
        if (enter) {
            const QModelIndex current = ListBox1->currentIndex();
            choose(current.isValid() ? current.row() : 0);
            return true;
        }
        if (key->key() == Qt::Key_Down && results_->rowCount() > 0) {
            if (!ListBox1->currentIndex().isValid()) ListBox1->setCurrentIndex(results_->index(0));
            ListBox1->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (watched == ListBox1) {
        if (enter) {
            choose(ListBox1->currentIndex().row());
            return true;
        }
        // Up from the first result goes back to the text.
        if (key->key() == Qt::Key_Up && ListBox1->currentIndex().row() <= 0) {
            Edit1->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return ToolDialog::eventFilter(watched, event);
}

const UnitCatalogue& FinderCatalogue()
{
    static const UnitCatalogue catalogue(FinderEntries());
    return catalogue;
}

namespace {

// Shows, in every tab widget around `control`, the page that holds it.
void ShowPagesOf(QWidget* control, QWidget* window)
{
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) pages.emplace_back(tabs, w);
    }
    // Outermost first, as a user would click them.
    for (auto p = pages.rbegin(); p != pages.rend(); ++p) p->first->setCurrentWidget(p->second);
}

// The row of a table whose cell in some column reads `text`, or -1.
int RowWithText(const QTableWidget* table, const QString& text)
{
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c); item && item->text() == text) return r;
    return -1;
}

}  // namespace

void LandOn(QDialog* window, const LandingTarget& target)
{
    for (const std::string& page : target.pages)
        if (auto* sheet = window->findChild<QWidget*>(QString::fromStdString(page))) ShowPagesOf(sheet, window);
    if (target.control.empty()) return;
    QWidget* control = window->findChild<QWidget*>(QString::fromStdString(target.control));
    if (!control) return;
    ShowPagesOf(control, window);

    if (auto* table = qobject_cast<QTableWidget*>(control)) {
        int row = target.row;
        if (!target.item.empty()) row = RowWithText(table, QString::fromStdString(target.item));
        if (row >= 0 && row < table->rowCount()) {
            int column = target.column >= 0 ? target.column : std::max(table->currentColumn(), 0);
            table->setCurrentCell(row, column);
            table->scrollToItem(table->item(row, column));
        }
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    if (target.press) {
        // As the user presses a row panel or a button that has the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
}

namespace {

// Runs its action once, on the event loop's next turn after its window first shows.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [action = std::move(action_)] { action(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void WhenFirstShown(QWidget* window, std::function<void()> action)
{
    new FirstShowWatcher(window, std::move(action));
}

void WireUnitFinderCommand(TFormPrincipal* main)
{
    auto* find = main->findChild<QAction*>(QStringLiteral("Buscarunidad1"));
    if (!find) return;
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_K)});
    find->setShortcutContext(Qt::WindowShortcut);
    // The shortcuts work with the menu closed: the action belongs to the window too.
    main->addAction(find);
    QObject::connect(find, &QAction::triggered, main, [main] { RunUnitFinder(main); });
}

void RunUnitFinder(TFormPrincipal* main)
{
    // One finder at a time: its shortcuts stay the main window's while it runs.
    static bool running = false;
    if (running) return;
    const UnitCatalogue& catalogue = FinderCatalogue();
    LandingTarget target;
    {
        running = true;
        UnitFinder finder(catalogue, main);
        const bool accepted = finder.exec() == QDialog::Accepted && finder.chosen();
        running = false;
        if (!accepted) return;
        target = finder.chosen()->target;
    }
    main->OpenToolWindow(QString::fromStdString(target.command),
                         [target](QDialog* tool) { LandOn(tool, target); });
}

}  // namespace tolvex
