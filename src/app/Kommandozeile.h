#pragma once

// The desktop program's command line: design files to open, the print switches, and the
// start picture switch; German help and version texts.

#include <QString>
#include <QStringList>

struct Startauftrag {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art m_Art = Art::Starten;
    QStringList m_Dateien;
    // --drucken DATEI or --drucken-auf DRUCKER DATEI: print m_Dateien's one file and end.
    bool m_Drucken = false;
    QString m_Drucker; // empty: the default printer; "*.pdf": into that file
    bool m_Komplett = false;
    bool m_Startbild = true;
    // Hidden, for the start-up benchmark: after the first paint of a design's window, report
    // the time and the peak memory on stdout and end.
    bool m_Messen = false;
    QString m_Text; // help or version text, or the reason of a Fehler
};

Startauftrag LeseKommandozeile(const QStringList& argumente);
