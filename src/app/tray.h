// The notice of the first minimise and the flag file that remembers the answer
// "no, don't tell me again".
#pragma once

#include <QString>

namespace tolvex {

// The flag file, in the user's own configuration folder for the program; its mere
// presence means the notice is not shown again.
QString TrayFlagPath();
// For tests: the folder that holds the flag file (empty for the user's own).
void SetTrayFlagFolder(const QString& folder);

bool TrayFlagExists();
// Writes the flag file with its notice (lines ended by CR LF). Throws
// std::runtime_error with the reason when it cannot be written.
void WriteTrayFlag();
// The text written into the flag file.
QString TrayFlagText();

}  // namespace tolvex
