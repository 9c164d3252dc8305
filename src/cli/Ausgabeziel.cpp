#include "cli/Ausgabeziel.h"

#include "platform/AufzeichnungsDC.h"
#include "platform/qt/Seitenausgabe.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Endung(const std::string& pfad) {
    auto punkt = pfad.find_last_of('.');
    auto schraeg = pfad.find_last_of('/');
    if (punkt == std::string::npos || (schraeg != std::string::npos && punkt < schraeg)) {
        return {};
    }
    std::string e = pfad.substr(punkt + 1);
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

bool SchreibeProtokoll(const Ausgabeziel& ziel, int seiten,
                       const std::function<void(CDC&, int)>& zeichne, std::string& aus) {
    for (int seite = 1; seite <= seiten; ++seite) {
        CAufzeichnungsDC dc = ziel.m_Drucker
                                  ? CAufzeichnungsDC::Drucker(ziel.m_BreiteMm, ziel.m_HoeheMm)
                                  : CAufzeichnungsDC::Bildschirm();
        zeichne(dc, seite);
        aus += dc.Protokoll();
    }
    return true;
}

bool SchreibePdfSeiten(const Ausgabeziel& ziel, int seiten,
                       const std::function<void(CDC&, int)>& zeichne, std::string& fehler) {
    CPdfAusgabe pdf(ziel.m_Pfad, ziel.m_Schutz, ziel.m_Drucker ? ziel.m_BreiteMm : 0,
                    ziel.m_Drucker ? ziel.m_HoeheMm : 0);
    for (int seite = 1; seite <= seiten; ++seite) {
        if (!pdf.Seite([&](CDC& dc) { zeichne(dc, seite); })) {
            fehler = pdf.Fehler();
            return false;
        }
    }
    if (!pdf.Beende()) {
        fehler = pdf.Fehler();
        return false;
    }
    return true;
}

} // namespace

bool BestimmeAusgabe(const std::string& pfad, const std::string& format, Ausgabeziel& ziel,
                     std::string& fehler) {
    if (!format.empty()) {
        if (format != "protokoll" || !pfad.empty()) {
            fehler = "Als --format gibt es nur \"protokoll\", und dann ohne -o.";
            return false;
        }
        ziel.m_Art = Ausgabeart::Protokoll;
        return true;
    }
    if (pfad.empty()) {
        fehler = "Es fehlt die Ausgabe: -o DATEI.pdf|.svg|.png oder --format protokoll.";
        return false;
    }
    std::string e = Endung(pfad);
    if (e == "pdf") {
        ziel.m_Art = Ausgabeart::Pdf;
    } else if (e == "svg") {
        ziel.m_Art = Ausgabeart::Svg;
    } else if (e == "png") {
        ziel.m_Art = Ausgabeart::Png;
    } else {
        fehler = "Die Ausgabe " + pfad + " muss auf .pdf, .svg oder .png enden.";
        return false;
    }
    ziel.m_Pfad = pfad;
    return true;
}

bool SchreibeSeiten(const Ausgabeziel& ziel, int seiten,
                    const std::function<void(CDC& dc, int seite)>& zeichne, std::string& aus,
                    std::string& fehler) {
    const Druckerseite seite{ziel.m_BreiteMm, ziel.m_HoeheMm};
    const Druckerseite* drucker = ziel.m_Drucker ? &seite : nullptr;
    switch (ziel.m_Art) {
    case Ausgabeart::Protokoll:
        return SchreibeProtokoll(ziel, seiten, zeichne, aus);
    case Ausgabeart::Pdf:
        return SchreibePdfSeiten(ziel, seiten, zeichne, fehler);
    case Ausgabeart::Svg:
        return SchreibeSvg(
            ziel.m_Pfad, ziel.m_Schutz, [&](CDC& dc) { zeichne(dc, 1); }, fehler, drucker);
    case Ausgabeart::Png:
        return SchreibePng(
            ziel.m_Pfad, ziel.m_Schutz, ziel.m_Dpi, [&](CDC& dc) { zeichne(dc, 1); }, fehler,
            drucker);
    }
    return false;
}
