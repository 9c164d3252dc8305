#pragma once

// What the program's dialogs share: the frame and the controls placed at their resource
// rectangles in dialog units, and the exchange of the edit texts with the core's field exchange.
// Controls are created in the resource's tab order, which Qt's focus chain then follows.

#include "app/Dialogeinheiten.h"
#include "platform/Datenaustausch.h"

#include <QString>

#include <map>
#include <optional>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The standard ids of the OK and Cancel buttons.
inline constexpr int kKnopfOK = 1;
inline constexpr int kKnopfAbbrechen = 2;

// A text of the program's sources (UTF-8) for a widget.
inline QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class CDialogaufbau {
public:
    // A fixed-size modal frame with caption and close button, the dialog font and a client area
    // of breite x hoehe dialog units.
    CDialogaufbau(QDialog& dialog, const char* titel, int breite, int hoehe);

    const CDialogeinheiten& Einheiten() const { return m_Einheiten; }

    // A static text at (x, y), as wide as its text.
    QLabel* Text(const char* text, int x, int y);
    QLineEdit* Eingabe(int id, int x, int y, int breite, int hoehe);
    QPushButton* Knopf(int id, const char* text, int x, int y, int breite, int hoehe);
    QCheckBox* Haken(int id, const char* text, int x, int y, int breite, int hoehe);
    QRadioButton* Auswahl(int id, const char* text, int x, int y, int breite, int hoehe);
    QGroupBox* Rahmen(const char* text, int x, int y, int breite, int hoehe);
    // OK (the default button, accepting the dialog) and Cancel (rejecting it).
    void OKUndAbbrechen(const char* abbrechen, int xOK, int xAbbrechen, int y);

private:
    // Places a control at its resource rectangle, grown around it where its text needs more
    // room than the resource font left it, so that nothing is cut off with another font.
    void Setze(QWidget& element, int x, int y, int breite, int hoehe) const;

    QDialog& m_Dialog;
    CDialogeinheiten m_Einheiten;
};

// The edit fields of a dialog by control id, exchanged with a values struct through its
// exchange function.
class CEingabefelder {
public:
    void Fuege(int id, QLineEdit* feld) { m_Felder[id] = feld; }
    // The label that a refusal of the field names, so that the message says which field.
    void Benenne(int id, std::string beschriftung) { m_Namen[id] = std::move(beschriftung); }
    QLineEdit* Feld(int id) const;

    template <typename Werte, typename Tausch> void Fuelle(const Werte& werte, Tausch tausche) {
        Setze(FuelleFelder(werte, tausche));
    }
    // Reads the texts into werte; on a refusal shows its message, puts the focus on the field
    // with its text selected, leaves werte as it was and returns false.
    template <typename Werte, typename Tausch> bool Lies(Werte& werte, Tausch tausche) {
        const std::optional<Feldfehler> fehler = LiesFelder(Texte(), werte, tausche);
        if (fehler) {
            Verweigere(*fehler);
            return false;
        }
        return true;
    }

    Feldtexte Texte() const;
    void Setze(const Feldtexte& texte);

private:
    void Verweigere(const Feldfehler& fehler);

    std::map<int, QLineEdit*> m_Felder;
    std::map<int, std::string> m_Namen;
};
