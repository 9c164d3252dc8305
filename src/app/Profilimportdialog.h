#pragma once

// "Profil importieren": a profile file from a coordinate file and polar files, previewed before
// it is written, and written only on OK. The import itself is the core's (ImportiereProfil).

#include "engine/Profilimport.h"

#include "platform/Ausgabetor.h"

#include <QDialog>

#include <string>

class CProfilvorschau;
class QLabel;
class QLineEdit;
class QSpinBox;

class CProfilimport : public QDialog {
    Q_OBJECT
public:
    // ordner: where relative file names are taken from and the file choosers start.
    explicit CProfilimport(std::string ordner, QWidget* eltern = nullptr);

    QLineEdit* Koordinatenfeld() const { return m_Koordinaten; }
    QLineEdit* Polarfeld() const { return m_Polaren; } // file names separated by ";"
    QLineEdit* Reynoldsfeld() const { return m_Re; }   // empty: the files hold only one
    QSpinBox* Punktefeld() const { return m_Punkte; }
    QLineEdit* Zielfeld() const { return m_Ziel; }
    CProfilvorschau* Vorschau() const { return m_Vorschau; }
    QLabel* Hinweisfeld() const { return m_Hinweis; }

    // Runs the import with the entries and shows its result or why there is none.
    bool ZeigeVorschau();

    // The file written by the last OK, empty before.
    const std::string& Geschrieben() const { return m_Geschrieben; }

    // OK: imports, asks before replacing a file, writes; stays open on any problem.
    void accept() override;

private:
    void Baue();
    std::string Pfad(const QString& name) const;
    // schutz, when given, receives the files the import read, which it must not write.
    std::string Importiere(Importergebnis& ergebnis, Ausgabeschutz* schutz = nullptr) const;
    void WaehleKoordinaten();
    void WaehlePolaren();
    void WaehleZiel();

    std::string m_Ordner;
    std::string m_Geschrieben;
    QLineEdit* m_Koordinaten = nullptr;
    QLineEdit* m_Polaren = nullptr;
    QLineEdit* m_Re = nullptr;
    QSpinBox* m_Punkte = nullptr;
    QLineEdit* m_Ziel = nullptr;
    CProfilvorschau* m_Vorschau = nullptr;
    QLabel* m_Hinweis = nullptr;
};
