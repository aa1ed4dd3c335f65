// The web engine's settings in the web windows' process: set before the
// application exists (graphics sharing, sandbox, the engine's own language) and
// on the profile once it exists (the languages asked of web sites).
#pragma once

class QWebEngineProfile;

namespace tolvex {

// The engine's user-interface language (its own pages: errors, dialogs).
inline constexpr const char* kWebEngineLanguage = "es";
// What the profile asks web sites for, first choice Spanish.
inline constexpr const char* kWebAcceptLanguage = "es-ES,es";

// Must run before the QApplication is built.
void PrepareWebEngine();
// Sets the profile's Accept-Language.
void SetProfileLanguage(QWebEngineProfile* profile);
// Once the application exists: its names, icon and font as the program's, and the
// default profile's languages. (The outside-world services are installed apart.)
// The same in two steps: SetUpWebWindowLook() needs no web engine, SetUpWebProfile()
// starts it.
void SetUpWebApplication();
void SetUpWebWindowLook();
void SetUpWebProfile();

}  // namespace tolvex
