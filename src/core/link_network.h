// Converters without a single base field: the fields form a network in which each
// field's change handler writes a few neighbours by fixed factors, every write runs
// the neighbour's own handler, and busy flags stop the update from coming back. The
// network is data beside the window's unit table (link_table.h); the window installs
// it, gives each of its flags a member, and supplies the hooks that differ from one
// window to another: how a field is read, its guards, and the answer to a failed
// guarded link.
#pragma once

#include "converter_core.h"
#include "link_table.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace tolvex {

class LinkedConverter : public ConverterWindow, private LinkHost {
    Q_OBJECT
public:
    explicit LinkedConverter(QWidget* owner);

    // How deep the field's handler runs at this moment (0 when it is not running).
    int depthOf(const NumericEdit* f) const;

protected:
    // The network the handlers run, and the window's flags in the network's order.
    void install(LinkNetwork network, std::initializer_list<bool*> flags);
    const LinkNetwork& network() const { return network_; }
    void ClearBusyFlags();
    // A new update starts in the field: no flag is set, and the field is ActiveEdit.
    void StartUpdate(NumericEdit* f);
    // By default every key that goes down in a field starts a new update.
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    // Runs the field's handler from the network.
    void change(NumericEdit* f) override;

    // The Read step. By default the field's text is stored as its value silently;
    // a text that is not a number, or one beyond the double range, stops.
    virtual bool readField(NumericEdit* f) { return ReadSilently(f); }
    // The Guard step: the window's own check of the field's value; false stops.
    virtual bool guardField(NumericEdit*) { return true; }
    // A guarded link of `source` failed. By default the failure goes on.
    virtual void linkFailed(NumericEdit* source, const Link& link);

    // Stores the field's text as its value; false, with nothing stored, when the text
    // is not a number or lies beyond the double range.
    bool ReadSilently(NumericEdit* f);
    // Stores the field's text as its value with no message of the window's own: a
    // text that is not a number, or one beyond the double range, is a failure that
    // stops the handler and goes on to the general error report.
    void ReadOrFail(NumericEdit* f);

private:
    QString fieldText(int field) const override;
    double storedValue(int field) const override { return value(field); }
    void store(int field, double v) override { setValue(field, v); }
    void showText(int field, const QString& text) override;
    int activeField() const override;
    void setActiveField(int field) override { setActiveEdit(this->field(field)); }
    bool typedIn(int field) const override { return hasKeyboardFocus(this->field(field)); }
    bool flag(int number) const override;
    void setFlag(int number, bool on) override;
    bool checkField(int field) override { return Checked(this->field(field)); }
    bool readStep(int field) override { return readField(this->field(field)); }
    bool guardStep(int field) override { return guardField(this->field(field)); }
    void failedLink(int source, const Link& link) override { linkFailed(field(source), link); }
    int& depthIn(int field) override { return depth_[field]; }

    LinkNetwork network_;
    std::vector<bool*> flags_;
    std::map<int, int> depth_;
};

}  // namespace tolvex
