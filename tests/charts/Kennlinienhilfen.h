#pragma once

// What the chart tests share: a working directory, a profile file written for the test, and
// the view's state (document, profile cache, curve buffers, surface) to build engines from.

#include "Testhilfen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kennlinien {

namespace fs = std::filesystem;
using testhilfen::Arbeitsverzeichnis;

// A profile file in a temporary directory: a small contour and the given polars
// (angle, coefficient), removed with the object.
class Testprofil {
public:
    Testprofil(const std::vector<Punkt>& auftrieb, const std::vector<Punkt>& widerstand) {
        std::string muster = (fs::temp_directory_path() / "ruvek-kennlinien-XXXXXX").string();
        if (mkdtemp(muster.data()) != nullptr) {
            m_Verzeichnis = muster;
        }
        m_Pfad = (m_Verzeichnis / "test.pro").string();
        std::string text = Formatiere("a=5 b=5 c=%zu d=%zu\n", auftrieb.size(), widerstand.size());
        const char* kontur = "0 0\n0.1 0.05\n0.3 0.08\n0.6 0.05\n1 0\n";
        text += kontur;
        text += kontur;
        for (const Punkt& p : auftrieb) {
            text += Formatiere("%.6f %.6f\n", p.x, p.y);
        }
        for (const Punkt& p : widerstand) {
            text += Formatiere("%.6f %.6f\n", p.x, p.y);
        }
        std::ofstream(m_Pfad) << text;
    }
    ~Testprofil() {
        std::error_code fehler;
        fs::remove_all(m_Verzeichnis, fehler);
    }
    Testprofil(const Testprofil&) = delete;
    Testprofil& operator=(const Testprofil&) = delete;
    const std::string& Pfad() const { return m_Pfad; }

private:
    fs::path m_Verzeichnis;
    std::string m_Pfad;
};

// The view's state. The record is the example design windrad500.rvk (NACA 4412 with polars
// over +-90 degrees) unless a test changes it.
struct Werkbank {
    CSkriptMeldungen meldungen;
    CRuvekDoc dokument;
    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    Programmlauf lauf;
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();

    Werkbank() {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        dokument.DateiOeffnen("windrad500.rvk");
    }
    RadDaten& Daten() { return dokument.m_Daten; }
    void SetzeProfil(const std::string& pfad) {
        std::memset(Daten().m_ProfilDatei, 0, sizeof Daten().m_ProfilDatei);
        std::memcpy(Daten().m_ProfilDatei, pfad.data(),
                    std::min(pfad.size(), sizeof Daten().m_ProfilDatei - 1));
    }
    std::unique_ptr<CBerechneRad> Baue(CDC& flaeche) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return ErzeugeRad({&dokument, &flaeche, &speicher, &kurven, &lauf, 0, 1});
    }
    std::unique_ptr<CBerechneRad> Baue() { return Baue(dc); }
};

// TextOut calls of a surface as (x, y, text).
struct Text {
    int x;
    int y;
    std::string text;
};
inline std::vector<Text> Texte(const CAufzeichnungsDC& dc) {
    std::vector<Text> t;
    for (const Aufruf& a : dc.Aufrufe("TextOut")) {
        t.push_back({a.m_Werte.at(0), a.m_Werte.at(1), a.m_Text});
    }
    return t;
}
inline const Text* FindeText(const std::vector<Text>& texte, const std::string& text) {
    for (const Text& t : texte) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace kennlinien
