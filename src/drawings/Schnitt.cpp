// The section geometry: one contour segment as a polyline, the page y of a chord point, and a
// whole airfoil section at a radius, which also makes a requested coordinates file
// (drawings/Schnittexport.h).
//
// Contour points are chord fractions; a segment's curve is y = A·√x + B·x + C. The drawing
// and the export step along x by repeated addition, so their last point is the first sum that
// is not below the segment's end; it may lie a rounding step beyond it, and a segment then
// gets one point more.

#include "doc/RadDaten.h"
#include "drawings/Fertigung.h"
#include "drawings/Schnittexport.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// Steps of the exported polyline of a segment, whatever the drawing uses.
constexpr double kExportSchritte = 10;

// A caller asks for 2, 10 or 50 steps. The bound only ends a walk whose step is lost against
// x (a segment shorter than the rounding of its start), which would otherwise never end.
constexpr double kHoechsteSchritte = 1000;

double Konturwert(double x, double a, double b, double c) {
    return a * std::sqrt(x) + b * x + c;
}

// The most additions of dx that a walk from x0 to x1 in n steps takes: n, or one more when
// the sum of the steps stays just below x1.
int Schrittgrenze(double schritte) {
    return static_cast<int>(std::fmin(schritte, kHoechsteSchritte)) + 2;
}

void Exportiere(std::FILE* datei, double x, double y, double mm) {
    std::fputs(Formatiere("%.2f  %.2f\n", x * mm, y * mm).c_str(), datei);
}

} // namespace

void CBerechneRad::ZeichneKonturAbschnitt(double x0, double x1, double s, double a, double b,
                                          double c, double schritte) {
    // A point whose page coordinate has no whole unit in range is left out.
    auto zeichne = [&](double x, bool linie) {
        auto px = Abgeschnitten(s * x);
        auto py = Abgeschnitten(s * Konturwert(x, a, b, c));
        if (!px || !py) {
            return;
        }
        linie ? LinieZu(*px, *py) : GeheZu(*px, *py);
    };

    // The walk is the one the manufacturing exports take, so their contours are this one.
    bool erster = true;
    for (const Punkt& p : Konturabschnitt(x0, x1, a, b, c, schritte)) {
        zeichne(p.x, !erster);
        erster = false;
    }

    if (m_Daten->m_SchnittSpeichern == 0 || m_Exportdatei == nullptr) {
        return;
    }
    const double mm = s * 0.1;
    Exportiere(m_Exportdatei, x0, Konturwert(x0, a, b, c), mm);
    if (x1 > x0) {
        const double dxExport = (x1 - x0) / kExportSchritte;
        const int grenze = Schrittgrenze(kExportSchritte);
        double x = x0;
        int n = 0;
        do {
            x = x + dxExport;
            Exportiere(m_Exportdatei, x, Konturwert(x, a, b, c), mm);
        } while (x < x1 && ++n < grenze);
    }
}

int CBerechneRad::SehnenpunktY(double x, double s) {
    // The chord point goes through the transform like every drawn point: truncated along the
    // chord first, then turned and shifted. It is only compared with the page's edge, so a
    // value beyond the integer range is held at the range's end (a NaN counts as far below).
    const double y = std::trunc(std::trunc(x * s) * std::sin(m_Drehwinkel) + m_UrsprungY);
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    if (!(y > kMin)) {
        return kMin;
    }
    if (y > kMax) {
        return kMax;
    }
    return static_cast<int>(y);
}

namespace {

// Where the leading edge goes, or nothing when the section has no place on the page.
bool SetzeVorderkante(CBerechneRad& rad, double c, double grad, int px, int py, int zentriert) {
    if (zentriert != 1) {
        rad.SetzeUrsprung(rad.m_SeitenBreite / 8, py);
        return true;
    }
    // The middle of the chord falls on (px, py).
    const double winkel = grad * kPi / 180;
    const double h = c * 0.5;
    auto ox = Abgeschnitten(px - std::trunc(std::cos(winkel) * h));
    auto oy = Abgeschnitten(py - std::trunc(std::sin(winkel) * h));
    if (!ox || !oy) {
        return false;
    }
    rad.SetzeUrsprung(*ox, *oy);
    return true;
}

void ZeichneKontur(CBerechneRad& rad, const Punkt* punkte, int anzahl, const std::vector<double>& a,
                   const std::vector<double>& b, const std::vector<double>& cc, double c,
                   double schritte) {
    if (punkte == nullptr) {
        return;
    }
    for (int k = 1; k <= anzahl - 1; ++k) {
        const auto i = static_cast<std::size_t>(k);
        rad.ZeichneKonturAbschnitt(punkte[k].x, punkte[k + 1].x, c, a[i], b[i], cc[i], schritte);
    }
}

// The export lines of one section, in memory until they are complete. The stream is a FILE
// like any file, so a segment writes its lines the same way wherever they go.
class Exportpuffer {
public:
    Exportpuffer() = default;
    Exportpuffer(const Exportpuffer&) = delete;
    Exportpuffer& operator=(const Exportpuffer&) = delete;
    ~Exportpuffer() {
        if (m_Datei != nullptr) {
            std::fclose(m_Datei);
        }
        std::free(m_Puffer);
    }

    std::FILE* Oeffne() {
        m_Datei = open_memstream(&m_Puffer, &m_Laenge);
        return m_Datei;
    }

    // The text written, or false when the stream could not be had or lost a line.
    bool Schliesse(std::string& inhalt) {
        if (m_Datei == nullptr) {
            return false;
        }
        bool gut = std::ferror(m_Datei) == 0;
        gut = std::fclose(m_Datei) == 0 && gut;
        m_Datei = nullptr;
        if (gut && m_Puffer != nullptr) {
            inhalt.assign(m_Puffer, m_Laenge);
        }
        return gut;
    }

private:
    std::FILE* m_Datei = nullptr;
    char* m_Puffer = nullptr;
    std::size_t m_Laenge = 0;
};

} // namespace

void CBerechneRad::ZeichneSchnitt(double r, double grad, int px, int py, int zentriert) {
    double c = Fluegeltiefe(r, 0);
    if (zentriert == 1) {
        // A scale that is no positive number gives no section to draw.
        const double massstab = m_Daten->m_Massstab;
        c = std::isfinite(massstab) && massstab > 0 ? c / massstab
                                                    : std::numeric_limits<double>::quiet_NaN();
    }
    SetzeDrehwinkel(grad);
    const bool zeichnen = std::isfinite(c) && SetzeVorderkante(*this, c, grad, px, py, zentriert);

    // The request is used up by this section whatever becomes of it. The lines are collected
    // in memory and the file is written once they are complete, so that no partial file is
    // ever left; a section that is not drawn exports nothing and says so.
    const bool exportieren = m_Daten->m_SchnittSpeichern != 0;
    Exportpuffer puffer;
    if (exportieren && zeichnen) {
        m_Exportdatei = puffer.Oeffne();
    }

    if (zeichnen) {
        const double schritte = m_Technologie == DT_RASPRINTER || zentriert == 1 ? 10 : 2;
        ZeichneKontur(*this, m_Kontur1, m_AnzahlKontur1, m_Kontur1A, m_Kontur1B, m_Kontur1C, c,
                      schritte);
        ZeichneKontur(*this, m_Kontur2, m_AnzahlKontur2, m_Kontur2A, m_Kontur2B, m_Kontur2C, c,
                      schritte);
    }

    if (!exportieren) {
        return;
    }
    m_Daten->m_SchnittSpeichern = 0;
    if (!zeichnen) {
        VerwerfeSchnittexport(*this, "Der Schnitt kann nicht gezeichnet werden.");
        return;
    }
    std::string inhalt;
    const bool vollstaendig = puffer.Schliesse(inhalt);
    m_Exportdatei = nullptr;
    if (!vollstaendig) {
        VerwerfeSchnittexport(*this, "Für die Profildaten ist nicht genug Speicher frei.");
        return;
    }
    SchreibeSchnittexport(*this, inhalt);
}
