#pragma once

// Dialog units: the dialogs are laid out as their resources describe them, in units of a
// quarter of the dialog font's average character width and an eighth of its height, so they keep
// their proportions with any font and scaling.

#include <QRect>
#include <QSize>

class QWidget;

class CDialogeinheiten {
public:
    // Measures the font of the dialog (set it first).
    explicit CDialogeinheiten(const QWidget& dialog);

    int X(int einheiten) const { return (einheiten * m_Breite + 2) / 4; }
    int Y(int einheiten) const { return (einheiten * m_Hoehe + 4) / 8; }
    QRect Rechteck(int x, int y, int breite, int hoehe) const {
        return {X(x), Y(y), X(breite), Y(hoehe)};
    }
    QSize Groesse(int breite, int hoehe) const { return {X(breite), Y(hoehe)}; }
    // Places a control at its resource rectangle.
    void Setze(QWidget& element, int x, int y, int breite, int hoehe) const;

private:
    int m_Breite; // average character width in pixels
    int m_Hoehe;  // character height in pixels
};

// The dialog font of the program's dialogs: the resources' 8-point sans serif.
void SetzeDialogschrift(QWidget& dialog);
