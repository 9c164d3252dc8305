#pragma once

// Printing a document window's pages: the program's printer settings, one print job per page,
// and the runs of several jobs. When the chosen printer writes a PDF file, the jobs of one run go
// into that one file, one page each, instead of each job overwriting the file.

#include "platform/Ausgabetor.h"
#include "platform/qt/Druckdatei.h"

#include <QPainter>
#include <QPrinter>

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>

class CDC;
class QWidget;

// The printer of the program run: chosen in the print dialog of the first page and used without
// a dialog for the later pages of a run.
class CDruckerwahl {
public:
    CDruckerwahl();
    QPrinter& Drucker() { return m_Drucker; }
    // The print dialog; false when it was cancelled.
    bool Dialog(QWidget* eltern);
    // Preparation without dialog (pages after the first): the current printer, or the dialog
    // when there is none usable.
    bool OhneDialog(QWidget* eltern);
    // "Druckereinrichtung": paper and orientation of the program's printer.
    void Einrichtung(QWidget* eltern);
    // The printer of a print from the command line, without a dialog: a file name ending in
    // ".pdf" prints into that file, an empty name the system's default printer, any other the
    // printer of that name. False with a German reason when there is no such printer.
    bool WaehleOhneDialog(const QString& drucker, QString& grund);
    // The user has just been asked about the output file (Qt's print dialog asks before it
    // names an existing one), so the next run may replace it without another question.
    void Bestaetige() { m_Bestaetigt = true; }
    // Whether the output file was confirmed since the last run began; a run uses it up.
    bool NimmBestaetigung() { return std::exchange(m_Bestaetigt, false); }

private:
    QPrinter m_Drucker;
    bool m_Gewaehlt = false;
    bool m_Bestaetigt = false;
};

// What a print into a PDF file must leave alone (every open design and its profile) and
// whether it may replace an existing file; installed by the application, asked by every run.
void SetzeDruckschutz(std::function<Ausgabeschutz()> schutz);
// The protection installed (nothing protected, nothing replaced without one).
Ausgabeschutz Druckschutz();
// How many print runs of this program could not write their PDF file.
int FehlgeschlageneDruckdateien();

// One run of print jobs on the program's printer. Each page is its own job on a real printer;
// on a PDF printer the pages of the run share one file. An existing file that no dialog of this
// run asked about is replaced only after a Ja (a print from the command line: only with
// --ueberschreiben, by the protection).
class CDrucklauf {
public:
    explicit CDrucklauf(CDruckerwahl& wahl);
    ~CDrucklauf();
    CDrucklauf(const CDrucklauf&) = delete;
    CDrucklauf& operator=(const CDrucklauf&) = delete;

    // Starts the next page (ending the one before) and returns its surface, valid until the
    // next page or the end of the run; nullptr when the printer could not be started.
    CDC* NaechsteSeite();
    // Ends the run: the PDF file is put in place. False when it could not be (the message
    // has been shown).
    bool Ende();
    // Whether a PDF file of the run could not be written.
    bool Fehlgeschlagen() const { return m_Fehlgeschlagen; }

private:
    // Ends the page in progress and its surface.
    void BeendeSeite();

    // Whether the run may write its PDF file; false when the user would not have it replaced.
    bool DarfDateiSchreiben(const Ausgabeschutz& schutz);

    QPrinter& m_Drucker;
    QPainter m_Maler;
    std::unique_ptr<CDC> m_Flaeche;
    bool m_EineDatei;
    CDruckdatei m_Datei;
    bool m_DateiOffen = false;
    bool m_Fehlgeschlagen = false;
    bool m_Bestaetigt;        // a dialog of this run asked about the file
    bool m_Abgelehnt = false; // the file was not to be replaced: the run prints nothing
};
