// How the main window runs a tool window: it steps aside (or stays beneath), runs
// the window modally, and answers a failure as the command's variant says.
#include "Unidadpresentacion.h"

#include "core/converter_core.h"
#include "core/services.h"
#include "menu_table.h"
#include "unit_finder.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tolvex {

void TFormPrincipal::RunToolWindow(const ToolFactory& factory, ToolVariant variant)
{
    std::unique_ptr<QDialog> tool;
    QString failure;
    try {
        tool.reset(factory(this));
        if (variant != ToolVariant::OverMain) hide();
        tool->exec();
        // A window run elsewhere (the web windows' helper) tells how it ended.
        const QVariant toolFailure = tool->property("toolFailure");
        if (toolFailure.isValid()) throw std::runtime_error(toolFailure.toString().toStdString());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Error inesperado.");
    }
    if (!failure.isNull()) {
        if (tool && tool->isVisible()) tool->close();
        if (variant == ToolVariant::Guarded) ShowOwnedBox(this, QStringLiteral("Error"), failure, MessageIcon::Warning);
    }
    if (variant == ToolVariant::Scoped || variant == ToolVariant::Guarded) {
        show();
        raise();
        activateWindow();
        tool.reset();
    } else {
        tool.reset();
        if (variant != ToolVariant::OverMain) {
            show();
            raise();
            activateWindow();
        }
    }
    if (!failure.isNull() && variant != ToolVariant::Guarded) ReportError(failure);
}

void TFormPrincipal::OpenToolWindow(const QString& command, const std::function<void(QDialog*)>& landing)
{
    std::optional<ToolVariant> variant;
    for (const ToolCommandInfo& c : ToolCommands())
        if (c.name == command) variant = c.variant;
    const ToolFactory factory = variant ? FindTool(command) : ToolFactory();
    if (!factory) return;
    RunToolWindow(
        [factory, landing](QWidget* owner) {
            QDialog* tool = factory(owner);
            if (landing) WhenFirstShown(tool, [tool, landing] { landing(tool); });
            return tool;
        },
        *variant);
}

}  // namespace tolvex
