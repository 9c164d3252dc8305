#pragma once

// Makes the desktop know the program when it runs from a build or an install folder that the
// system's data folders do not cover: its entry (opening and printing designs), the document
// type of the designs, recognised by name and by content, and their icons, for this user alone.

#include <QString>

// Makes the icons (":/symbole/rad.svg" …) and the desktop files (":/paket/…") loadable. They
// live in a static library, whose parts the linker keeps only when something names them: call
// this once at start, before the first icon is loaded. Calling it again does nothing.
void LadeRessourcen();

// When no system data folder holds the program's desktop entry and MIME type, writes them with
// the two icons below the user's data folder (XDG_DATA_HOME), the entry starting the program at
// programmPfad. Each file is written only when its content differs, and the desktop's caches
// are refreshed only after a change, so a second call writes nothing. Shows nothing, never
// throws; returns whether every step went well. bericht, when given, receives one line a step.
bool RegistriereFuerBenutzer(const QString& programmPfad, QString* bericht = nullptr);
