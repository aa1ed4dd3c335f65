// "Buscar unidad": a search field over the catalogue of every unit and window,
// with the results listed as the user types; choosing one opens its window as its
// menu command does and puts the keyboard focus on the unit.
#pragma once

#include "core/quantity_query.h"
#include "core/tool_dialog.h"
#include "core/unit_search.h"
#include "finder_answers.h"

#include <functional>
#include <vector>

class QLineEdit;
class QListView;

namespace tolvex {

class TFormPrincipal;
class FinderResults;

class UnitFinder : public ToolDialog {
    Q_OBJECT
public:
    UnitFinder(const UnitCatalogue& catalogue, QWidget* owner = nullptr);
    ~UnitFinder() override;

    QLineEdit* Edit1 = nullptr;     // the search text
    QListView* ListBox1 = nullptr;  // the results, best first

    // The unit hits of the current text, best first (the words of its unit when
    // the text holds a quantity).
    const std::vector<SearchHit>& hits() const;
    // The answer lines above the hits (a conversion, a calculator), best first.
    std::vector<FinderAnswer> answers() const;
    // The entry chosen with Enter or a click, or nullptr while none is (or
    // an answer was chosen).
    const CatalogueEntry* chosen() const { return chosen_; }
    // Where the choice lands, with the keys it types; empty while nothing is chosen.
    const std::optional<FinderLanding>& chosenLanding() const { return landing_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void choose(int row);

    const UnitCatalogue& catalogue_;
    FinderResults* results_ = nullptr;
    void copyAnswer();

    const CatalogueEntry* chosen_ = nullptr;
    std::optional<FinderLanding> landing_;
};

// The catalogue of the program, built from the tables the windows are made from
// the first time it is asked for.
const UnitCatalogue& FinderCatalogue();

// Puts the control of a tool window where `target` says, once the window shows:
// the tab pages that hold it shown, the keyboard focus on it, its text selected, or
// its grid cell, table row or list row current.
void LandOn(QDialog* window, const LandingTarget& target);

// Lands on `landing` in a tool window once it shows: the unit as LandOn does, then
// the keys typed into their controls as a person types them, then the focus on
// the target control with its text selected. The keys wait until the window is
// active; `done` runs once the landing is complete.
void LandWith(QDialog* window, const FinderLanding& landing, std::function<void()> done = {});

// Runs `action` once, just after `window` has first been shown (and has given
// its own initial focus).
void WhenFirstShown(QWidget* window, std::function<void()> action);

// The main window's command "Buscar unidad..." (at the top of its "Unidades de
// medida" menu) opens the finder, also with Ctrl+F and Ctrl+K.
void WireUnitFinderCommand(TFormPrincipal* main);

// Opens the finder over the main window; the chosen result's window follows.
void RunUnitFinder(TFormPrincipal* main);

}  // namespace tolvex
