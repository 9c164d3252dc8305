#include "platform/qt/Druckdatei.h"

#include <QPrinter>

void SetzeDruckziel(QPrinter& drucker, const QString& ziel) {
    drucker.setOutputFileName(ziel);
}

CDruckdatei::~CDruckdatei() {
    Verwirf();
}

bool CDruckdatei::Beginne(QPrinter& drucker, const Ausgabeschutz& schutz, std::string& grund) {
    Verwirf();
    m_Ziel = drucker.outputFileName();
    if (!m_Strom.Oeffne(m_Ziel.toStdString(), schutz, grund)) {
        return false;
    }
    m_Drucker = &drucker;
    // The printer opens the file by its name when it starts and truncates it: the gate's own
    // temporary file, which stays registered for the clean-up.
    drucker.setOutputFileName(QString::fromStdString(m_Strom.TemporaerePfad()));
    return true;
}

bool CDruckdatei::Beende(std::string& grund) {
    if (m_Drucker == nullptr) {
        grund = "Die Datei kann nicht geschrieben werden.";
        return false;
    }
    m_Drucker->setOutputFileName(m_Ziel);
    m_Drucker = nullptr;
    return m_Strom.Beende(grund);
}

void CDruckdatei::Verwirf() {
    if (m_Drucker != nullptr) {
        m_Drucker->setOutputFileName(m_Ziel);
        m_Drucker = nullptr;
    }
    m_Strom.Verwirf();
}
