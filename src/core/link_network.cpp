#include "link_network.h"

namespace tolvex {

LinkedConverter::LinkedConverter(QWidget* owner) : ConverterWindow(owner) {}

void LinkedConverter::on(int source, std::vector<Link> links) { links_[source] = std::move(links); }

void LinkedConverter::ClearBusyFlags()
{
    for (bool* flag : busy_) *flag = false;
}

void LinkedConverter::StartUpdate(NumericEdit* f)
{
    ClearBusyFlags();
    ActiveEdit = f;
}

void LinkedConverter::keyDown(NumericEdit* f, QKeyEvent*) { StartUpdate(f); }

void LinkedConverter::makeLinks(NumericEdit* source)
{
    const auto it = links_.find(source->number());
    if (it == links_.end()) return;
    for (const Link& link : it->second) makeLink(source, link);
}

bool LinkedConverter::makeLink(NumericEdit* source, size_t index)
{
    return makeLink(source, links_.at(source->number()).at(index));
}

bool LinkedConverter::makeLink(NumericEdit* source, const Link& link)
{
    NumericEdit* target = field(link.target);
    if (link.onlyFromActive && source != ActiveEdit) return false;
    if (link.skipWhenActive && target == ActiveEdit) return false;
    for (const bool* busy : link.busyFlags) {
        if (*busy) return false;
    }
    if (link.handOver) ActiveEdit = target;

    const auto write = [&] {
        if (link.fixedText && field(link.fixedText->field)->text() == link.fixedText->shows) {
            writeText(target, link.fixedText->write);
            return;
        }
        if (link.copyText) {
            setValue(link.target, value(source));
            writeText(target, source->text());
            return;
        }
        long double v = value(link.from ? link.from : source->number());
        for (long double factor : link.factors) v *= factor;
        writeValue(target, v, link.display);
    };

    if (!link.recovery) {
        write();
        return true;
    }
    try {
        write();
    } catch (const std::exception&) {
        link.recovery();
    }
    return true;
}

bool LinkedConverter::ReadSilently(NumericEdit* f)
{
    const ConvertResult r = ConvertText(f->numericText(), DecimalSeparator());
    if (!r.ok()) return false;
    setValue(f->number(), r.value);
    return true;
}

}  // namespace tolvex
