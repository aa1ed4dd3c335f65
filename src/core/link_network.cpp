/*
 * Runs a link network on real edit fields. A key press clears the busy flags and makes its field
 * active; a text change goes to RunHandler, which calls back through the LinkHost overrides to
 * read, store and show values. The flags are reached through pointers kept by install, so it has
 * to run before any handler that uses a flag.
 */
#include "link_network.h"

#include <stdexcept>

namespace tolvex {

LinkedConverter::LinkedConverter(QWidget* owner) : ConverterWindow(owner) {}

void LinkedConverter::install(LinkNetwork network, std::initializer_list<bool*> flags)
{
    // Flag numbers index this list: a network with 3 flags needs 3 pointers, in the order 0, 1, 2.
    // The bools must outlive their use here.
    if (static_cast<int>(flags.size()) != network.flags)
        throw std::logic_error("a linked window gives each flag of its network one member");
    network_ = std::move(network);
    flags_ = flags;
}

void LinkedConverter::ClearBusyFlags()
{
    for (bool* flag : flags_) *flag = false;
}

void LinkedConverter::StartUpdate(NumericEdit* f)
{
    ClearBusyFlags();
    setActiveEdit(f);
}

void LinkedConverter::keyDown(NumericEdit* f, QKeyEvent*) { StartUpdate(f); }

void LinkedConverter::change(NumericEdit* f) { RunHandler(network_, *this, f->number()); }

// The bare throw passes on the exception that MakeLink is handling; called outside a catch block
// it would terminate the program.
void LinkedConverter::linkFailed(NumericEdit*, const Link&) { throw; }

bool LinkedConverter::ReadSilently(NumericEdit* f)
{
    const ConvertResult r = ReadField(f);
    if (!r.ok()) return false;
    setValue(f->number(), r.value);
    return true;
}

void LinkedConverter::ReadOrFail(NumericEdit* f)
{
    const ConvertResult r = ReadField(f);
    switch (r.status) {
    case ConvertStatus::Ok:
        setValue(f->number(), r.value);
        return;
    case ConvertStatus::NotANumber:
        throw ConversionFailure(
            (QStringLiteral("\"") + f->text() + QStringLiteral("\" no es un valor de coma flotante válido."))
                .toStdString());
    case ConvertStatus::OutOfRange:
        break;
    }
    throw ConversionFailure(OutOfRangeDescription(f->text()).toStdString());
}

int LinkedConverter::depthOf(const NumericEdit* f) const
{
    const auto it = depth_.find(f->number());
    return it == depth_.end() ? 0 : it->second;
}

QString LinkedConverter::fieldText(int field) const { return this->field(field)->text(); }

void LinkedConverter::showText(int field, const QString& text) { writeText(this->field(field), text); }

int LinkedConverter::activeField() const { return activeEdit() ? activeEdit()->number() : 0; }

bool LinkedConverter::flag(int number) const
{
    // Tested before the cast, because -1 as a size_t would be a huge index and at() would throw.
    if (number == PropagatingFlag) return propagating();
    return *flags_.at(static_cast<size_t>(number));
}

void LinkedConverter::setFlag(int number, bool on)
{
    if (number == PropagatingFlag) setPropagating(on);
    else *flags_.at(static_cast<size_t>(number)) = on;
}

}  // namespace tolvex
