#pragma once

// The desktop program's command line: design files to open, the print switches, and the
// start picture switch; German help and version texts.

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

struct Startauftrag {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art m_Art = Art::Starten;
    QStringList m_Dateien;
    // --drucken DATEI or --drucken-auf DRUCKER DATEI: print m_Dateien's one file and end.
    bool m_Drucken = false;
    QString m_Drucker; // empty: the default printer; "*.pdf": into that file
    bool m_Komplett = false;
    bool m_Ueberschreiben = false; // --ueberschreiben: a print may replace an existing PDF file
    bool m_Startbild = true;
    // Hidden, for the start-up benchmark: after the first paint of a design's window, report
    // the time and the peak memory on stdout and end.
    bool m_Messen = false;
    QString m_Text; // help or version text, or the reason of a Fehler
};

Startauftrag LeseKommandozeile(const QStringList& argumente);

// Writes text (UTF-8) to stdout or stderr at once.
void Schreibe(std::FILE* ziel, const QString& text);

// Help, version and a wrong call are answered on stdout or stderr without any window; their
// exit code, or nothing when the program is to start.
std::optional<int> BeantworteOhneFenster(const Startauftrag& auftrag);

// Whether the program can open no window here: no X11 or Wayland display is named and no Qt
// platform is chosen. A print from the command line then runs on the offscreen platform.
bool OhneAnzeige();
