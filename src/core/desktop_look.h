// The program on the user's desktop, whatever its theme and language: the design's
// light palette, the toolkit's own texts in Spanish, and the program's own
// accessibility tree on the accessibility bus.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace tolvex {

// Lives across the construction of the QApplication. A desktop whose platform
// theme is GTK's loads GTK inside the program, and GTK starts its own
// accessibility bridge, which takes the program's place on the accessibility bus
// (screen readers would find the application with no windows). GTK is told not
// to start it (NO_AT_BRIDGE) while the application connects to the desktop; once
// that is done the environment is given back as it was, so that the programs
// this one starts (a browser, the calculator) keep their own bridges.
class ToolkitStart {
public:
    ToolkitStart();
    ~ToolkitStart() { finish(); }
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;
    // Gives the environment back; called once the QApplication exists.
    void finish();

private:
    bool set_ = false;
};

// The toolkit's own texts (standard buttons, the save dialog, the fields' context
// menu) in Spanish whatever the user's locale: Qt's Spanish catalogues, by name
// ("qtbase", "qtwebengine"), from the toolkit's translations folder. A missing
// catalogue leaves those texts in English and says so on the error output.
void LoadToolkitTranslations(const QStringList& catalogues);

// The windows' colours are drawn for the design's light face (window face, white
// fields and lists, black text, the windows' own caption colours). On a desktop
// whose theme is dark the application takes that light palette, tool tips
// included; on a light theme its palette is left as it is.
void KeepDesignPalette();

}  // namespace tolvex
