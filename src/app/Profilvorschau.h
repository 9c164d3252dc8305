#pragma once

// The preview of an imported profile before it is written: the contour above, the lift and the
// drag polar side by side below, drawn from the core's import result.

#include "engine/Konturaufbereitung.h"
#include "engine/Polarerweiterung.h"

#include <QWidget>

#include <vector>

class CProfilvorschau : public QWidget {
    Q_OBJECT
public:
    explicit CProfilvorschau(QWidget* eltern = nullptr);

    // Shows a contour and, when polare holds points, the polars.
    void Zeige(const Profilkontur& kontur, const ErweitertePolare& polare);
    void Leere();

    bool HatKontur() const { return !m_Oben.empty(); }
    bool HatPolaren() const { return !m_Polare.empty(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::vector<Punkt> m_Oben;
    std::vector<Punkt> m_Unten;
    std::vector<Polarpunkt> m_Polare;
};
