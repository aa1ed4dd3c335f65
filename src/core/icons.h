// The program's own icons, built in and read at the size they are drawn at.
#pragma once

#include <QIcon>
#include <QString>

namespace tolvex {

// The program's icon, at every size it is drawn at; and the copy button's icon.
QIcon ProgramIcon();
QIcon CopyIcon();
// One of the program's own tool icons by name ("go-previous", "document-save" ...).
QIcon ToolIcon(const QString& name);

}  // namespace tolvex
