#include "unit_finder.h"

#include "Unidadpresentacion.h"
#include "core/services.h"
#include "core/widgets.h"
#include "finder_catalogue.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAction>
#include <QComboBox>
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

#include <algorithm>
#include <memory>
#include <utility>

namespace tolvex {

// The results as the list shows them: the answer lines, a notice when nothing
// answers, then the unit hits; only the rows in view are ever read, and the
// quantity of a hit in its window's base unit is worked out when its row is.
class FinderResults : public QAbstractListModel {
public:
    struct Row {
        enum Kind { Answer, Notice, Hit } kind = Hit;
        FinderAnswer answer{};  // Answer
        QString notice{};       // Notice
        SearchHit hit{};        // Hit
    };

    FinderResults(const UnitCatalogue& catalogue, QObject* parent) : QAbstractListModel(parent), catalogue_(catalogue)
    {
    }

    void setRows(std::vector<Row> rows, std::optional<QuantityQuery> query)
    {
        beginResetModel();
        rows_ = std::move(rows);
        query_ = std::move(query);
        quantities_.assign(rows_.size(), std::nullopt);
        hits_.clear();
        for (const Row& r : rows_)
            if (r.kind == Row::Hit) hits_.push_back(r.hit);
        endResetModel();
    }
    const std::vector<SearchHit>& hits() const { return hits_; }
    const Row& row(int i) const { return rows_[static_cast<size_t>(i)]; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::optional<QuantityQuery>& query() const { return query_; }
    const CatalogueEntry& entry(int i) const { return catalogue_.entries()[row(i).hit.entry]; }
    bool selectable(int i) const { return i >= 0 && i < rowCount() && row(i).kind != Row::Notice; }
    int firstSelectable() const
    {
        for (int i = 0; i < rowCount(); ++i)
            if (selectable(i)) return i;
        return -1;
    }

    // The hit's quantity in its window's base unit, or nothing.
    const std::optional<BaseAnswer>& quantity(int i) const
    {
        auto& q = quantities_[static_cast<size_t>(i)];
        if (!q) {
            q.emplace();
            if (query_ && row(i).kind == Row::Hit) *q = BaseQuantity(entry(i), *query_);
        }
        return *q;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        return selectable(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const Row& r = row(index.row());
        if (r.kind != Row::Hit) {
            const QString& text = r.kind == Row::Answer ? r.answer.text : r.notice;
            switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole: return text;
            case Qt::FontRole: {
                QFont bold;
                bold.setBold(r.kind == Row::Answer);
                bold.setItalic(r.kind == Row::Notice);
                return bold;
            }
            default: return {};
            }
        }
        const CatalogueEntry& e = entry(index.row());
        QString unit = QString::fromStdString(e.caption);
        if (query_) {
            if (const std::optional<BaseAnswer>& q = quantity(index.row())) {
                const QString typed = QString::fromStdString(query_->number) + QStringLiteral(" ") + unit.trimmed();
                unit = typed.endsWith(q->text) ? typed : typed + QStringLiteral(" → ") + q->text;
            }
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return unit + QStringLiteral(" — ") + QString::fromStdString(DescribePlace(e));
        case Qt::AccessibleTextRole:
            // Spoken as the unit, then where it lives.
            return unit + QStringLiteral(", ") + QString::fromStdString(DescribePlace(e));
        default:
            return {};
        }
    }

private:
    const UnitCatalogue& catalogue_;
    std::vector<Row> rows_;
    std::optional<QuantityQuery> query_;
    mutable std::vector<std::optional<std::optional<BaseAnswer>>> quantities_;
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
        QStringLiteral("Escriba parte del nombre de una unidad, o una cantidad como 100 km/h en mph; Intro abre el "
                       "primer resultado, Abajo pasa a la lista, Ctrl+C copia la respuesta"));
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
    // A click on a row lands on it, as Enter does (a row that is only a notice
    // takes no click).
    connect(ListBox1, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });

    setFixedSize(520, 340);
    Edit1->setFocus();
}

UnitFinder::~UnitFinder() = default;

const std::vector<SearchHit>& UnitFinder::hits() const { return results_->hits(); }

std::vector<FinderAnswer> UnitFinder::answers() const
{
    std::vector<FinderAnswer> out;
    for (const FinderResults::Row& r : results_->rows())
        if (r.kind == FinderResults::Row::Answer) out.push_back(r.answer);
    return out;
}

namespace {

QString Quoted(const std::string& word) { return QStringLiteral("«") + QString::fromStdString(word) + QStringLiteral("»"); }

}  // namespace

void UnitFinder::search()
{
    using Row = FinderResults::Row;
    const std::string text = Edit1->text().toStdString();
    std::optional<QuantityQuery> query = ReadQuantityQuery(text, DecimalSeparator());
    std::vector<Row> rows;
    const auto addHits = [&](const std::vector<SearchHit>& hits) {
        for (const SearchHit& h : hits) {
            const bool known = std::any_of(rows.begin(), rows.end(),
                                           [&](const Row& r) { return r.kind == Row::Hit && r.hit.entry == h.entry; });
            if (!known) rows.push_back({.kind = Row::Hit, .hit = h});
        }
    };

    if (std::optional<FinderAnswer> calculator = CalculatorAnswer(text, query))
        rows.push_back({.kind = Row::Answer, .answer = std::move(*calculator)});
    if (query && !query->unit.empty()) {
        std::vector<SearchHit> unitHits = catalogue_.search(query->unit);
        PreferWrittenCase(catalogue_, unitHits, query->unit);
        QString notice;
        if (std::optional<FinderAnswer> answer = TargetAnswer(catalogue_, unitHits, *query, &notice))
            rows.push_back({.kind = Row::Answer, .answer = std::move(*answer)});
        else if (!notice.isEmpty())
            rows.push_back({.kind = Row::Notice, .notice = notice});
        // What the whole text names that takes no quantity comes first ("AWG 14").
        std::vector<SearchHit> named;
        for (const SearchHit& h : catalogue_.search(text))
            if (h.rank != MatchRank::Anywhere && !TableWindowOf(catalogue_.entries()[h.entry].target.command))
                named.push_back(h);
        addHits(named);
        addHits(unitHits);
        if (unitHits.empty() && named.empty()) {
            const std::string missing = catalogue_.missingWord(query->unit);
            rows.push_back({.kind = Row::Notice,
                            .notice = missing.empty() ? QStringLiteral("Sin resultados")
                                                      : QStringLiteral("Sin resultados: no se encontró ") + Quoted(missing)});
        }
    } else {
        // A text with no unit before a target is for the calculators alone.
        if (!query || !query->hasTarget()) addHits(catalogue_.search(text));
        if (rows.empty() && !Edit1->text().trimmed().isEmpty()) {
            const std::string missing = catalogue_.missingWord(query ? query->target : text);
            rows.push_back({.kind = Row::Notice,
                            .notice = missing.empty() ? QStringLiteral("Sin resultados")
                                                      : QStringLiteral("Sin resultados: no se encontró ") + Quoted(missing)});
        }
    }
    // A bare number is no quantity of any unit: its hits are those of the text.
    if (query && query->unit.empty()) query.reset();
    results_->setRows(std::move(rows), std::move(query));
    // The best result is the one Enter opens, until the user picks another.
    if (const int first = results_->firstSelectable(); first >= 0) ListBox1->setCurrentIndex(results_->index(first));
}

void UnitFinder::choose(int row)
{
    if (!results_->selectable(row)) return;
    const FinderResults::Row& r = results_->row(row);
    if (r.kind == FinderResults::Row::Answer) {
        chosen_ = nullptr;
        landing_ = r.answer.landing;
    } else {
        chosen_ = &results_->entry(row);
        if (results_->query()) {
            landing_ = QuantityLanding(*chosen_, *results_->query());
        } else {
            landing_.emplace();
            landing_->target = chosen_->target;
        }
    }
    accept();
}

void UnitFinder::copyAnswer()
{
    // The answer's number; without an answer, the number of the current hit's
    // quantity in its base unit.
    for (const FinderResults::Row& r : results_->rows()) {
        if (r.kind == FinderResults::Row::Answer && !r.answer.number.isEmpty()) {
            services().clipboard->setText(r.answer.number);
            return;
        }
    }
    const int current = ListBox1->currentIndex().row();
    if (results_->selectable(current) && results_->row(current).kind == FinderResults::Row::Hit)
        if (const std::optional<BaseAnswer>& q = results_->quantity(current); q && !q->number.isEmpty())
            services().clipboard->setText(q->number);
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
    // Ctrl+C copies the answer, unless the person selected some of the text typed.
    if (key->matches(QKeySequence::Copy) && !(watched == Edit1 && Edit1->hasSelectedText())) {
        copyAnswer();
        return true;
    }
    if (watched == Edit1) {
        if (enter) {
            const QModelIndex current = ListBox1->currentIndex();
            choose(current.isValid() ? current.row() : results_->firstSelectable());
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
        if (key->key() == Qt::Key_Up && ListBox1->currentIndex().row() <= results_->firstSelectable()) {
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

// The key a character is typed with.
int KeyOf(QChar c)
{
    if (c.isDigit()) return Qt::Key_0 + c.digitValue();
    if (c.isLetter()) return Qt::Key_A + (c.toUpper().unicode() - 'A');
    switch (c.unicode()) {
    case ',': return Qt::Key_Comma;
    case '.': return Qt::Key_Period;
    case '-': return Qt::Key_Minus;
    case ')': return Qt::Key_ParenRight;
    default: return Qt::Key_unknown;
    }
}

// One key pressed and released on `receiver`, as the person types it. Returns
// whether the receiver is still there: a message box on the way may close it, or
// the window.
bool SendKey(QWidget* receiver, QChar c)
{
    QPointer<QWidget> alive(receiver);
    QKeyEvent press(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, KeyOf(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(receiver, &press);
    if (alive) QApplication::sendEvent(receiver, &release);
    return !alive.isNull();
}

// Types the landing's keys and puts the focus on its target.
void TypeLanding(QDialog* window, const FinderLanding& landing)
{
    QPointer<QDialog> alive(window);
    QPointer<QWidget> last;
    for (const auto& [name, keys] : landing.typing) {
        QWidget* control = window->findChild<QWidget*>(QString::fromStdString(name));
        if (!control) return;
        ShowPagesOf(control, window);
        control->setFocus(Qt::OtherFocusReason);
        if (qobject_cast<QTableWidget*>(control)) {
            // Into the grid's selected cell, as the person types: the first key
            // opens the cell's editor, which takes the focus and the other keys.
            for (const QChar c : keys) {
                QWidget* receiver = window->focusWidget();
                if (!receiver) return;
                SendKey(receiver, c);
                if (!alive) return;
            }
            last = control;
            continue;
        }
        QLineEdit* edit = qobject_cast<QLineEdit*>(control);
        if (auto* box = qobject_cast<QComboBox*>(control)) edit = box->lineEdit();
        if (!edit) return;
        edit->selectAll();
        // Each key through the field's own handling.
        for (const QChar c : keys)
            if (!SendKey(edit, c) || !alive) return;
        last = control;
    }
    QWidget* focus = landing.focus.empty() ? last.data()
                                           : window->findChild<QWidget*>(QString::fromStdString(landing.focus));
    if (!focus) return;
    ShowPagesOf(focus, window);
    focus->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
    if (auto* table = qobject_cast<QTableWidget*>(focus); table && landing.focusRow >= 0 &&
                                                          landing.focusRow < table->rowCount()) {
        const int column = std::max(landing.focusColumn, 0);
        table->setCurrentCell(landing.focusRow, column);
        table->scrollToItem(table->item(landing.focusRow, column));
    }
}

// Runs its action once the window is the active window: the windows that read
// the direction of a conversion from the keyboard focus see it only then. Without
// an activation within a second (a desktop that gives none), it runs anyway.
class WhenActiveWatcher : public QObject {
public:
    WhenActiveWatcher(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

private:
    void run()
    {
        if (!action_) return;
        parent()->removeEventFilter(this);
        std::exchange(action_, nullptr)();
        deleteLater();
    }
    std::function<void()> action_;
};

}  // namespace

void LandWith(QDialog* window, const FinderLanding& landing, std::function<void()> done)
{
    LandOn(window, landing.target);
    if (landing.typing.empty()) {
        if (done) done();
        return;
    }
    auto type = [window, landing, done = std::move(done)] {
        TypeLanding(window, landing);
        if (done) done();
    };
    if (window->isActiveWindow()) type();
    else new WhenActiveWatcher(window, std::move(type));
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
    FinderLanding landing;
    {
        running = true;
        UnitFinder finder(catalogue, main);
        const bool accepted = finder.exec() == QDialog::Accepted && finder.chosenLanding();
        running = false;
        if (!accepted) return;
        landing = *finder.chosenLanding();
    }
    main->OpenToolWindow(QString::fromStdString(landing.target.command),
                         [landing](QDialog* tool) { LandWith(tool, landing); });
}

}  // namespace tolvex
