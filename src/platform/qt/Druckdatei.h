#pragma once

// A print to a PDF file through the gate (platform/Ausgabetor.h): the printer prints into the
// gate's temporary file beside the target, which is put in place of the target only when the
// run ended well. The target is never the open design or its profile, never a FIFO or a
// device, and an existing file is replaced only when that was asked for.

#include "platform/Ausgabetor.h"

#include <QString>

#include <string>

class QPrinter;

// Makes a PDF printer print into ziel (the printer's file name is set here only).
void SetzeDruckziel(QPrinter& drucker, const QString& ziel);

class CDruckdatei {
public:
    CDruckdatei() = default;
    ~CDruckdatei();
    CDruckdatei(const CDruckdatei&) = delete;
    CDruckdatei& operator=(const CDruckdatei&) = delete;

    // Checks the printer's file name through the gate and points the printer at the gate's
    // temporary file. False with the German reason in grund.
    bool Beginne(QPrinter& drucker, const Ausgabeschutz& schutz, std::string& grund);
    // After the printer finished: puts the file in place and gives the printer its name
    // back. False with the German reason; the old file then stays as it was.
    bool Beende(std::string& grund);
    // Leaves the target as it was.
    void Verwirf();

private:
    QPrinter* m_Drucker = nullptr;
    QString m_Ziel;
    Ausgabestrom m_Strom;
};
