#include "link_network.h"

#include <QVariant>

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
    setActiveEdit(f);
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
    if (link.onlyFromActive && source != activeEdit()) return false;
    if (link.skipWhenActive && target == activeEdit()) return false;
    for (const bool* busy : link.busyFlags) {
        if (*busy) return false;
    }
    if (link.handOver) setActiveEdit(target);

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
        if (!link.factorsByTag.empty()) v *= link.factorsByTag.at(Tag(source));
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
    const ConvertResult r = ReadField(f);
    if (!r.ok()) return false;
    setValue(f->number(), r.value);
    return true;
}

void LinkedConverter::onEach(std::initializer_list<int> sources, const std::vector<Link>& links)
{
    for (int source : sources) on(source, links);
}

int LinkedConverter::Tag(const QWidget* f)
{
    const QVariant tag = f->property("Tag");
    if (tag.isValid()) return tag.toInt();
    const auto* edit = qobject_cast<const NumericEdit*>(f);
    return edit ? edit->number() : 0;
}

void LinkedConverter::SetTag(QWidget* f, int tag) { f->setProperty("Tag", tag); }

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

void LinkedConverter::Trapped(const std::function<void()>& steps, const std::function<void()>& onFailure)
{
    try {
        steps();
    } catch (...) {
        onFailure();
    }
}

bool LinkedConverter::Bounded(const NumericEdit* f, int maxDepth, const std::function<void()>& body)
{
    int& depth = depth_[f->number()];
    if (depth >= maxDepth) return false;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{++depth};
    body();
    return true;
}

int LinkedConverter::depthOf(const NumericEdit* f) const
{
    const auto it = depth_.find(f->number());
    return it == depth_.end() ? 0 : it->second;
}

}  // namespace tolvex
