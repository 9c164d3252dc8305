#pragma once

// What the chart tests share: a profile file written for the test, and the view's state with
// an example design to build engines from.

#include "Testhilfen.h"
#include "Werkbank.h"
#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace kennlinien {

// A profile file in a temporary folder: a small contour and the given polars (angle,
// coefficient), removed with the object.
class Testprofil {
public:
    Testprofil(const std::vector<Punkt>& auftrieb, const std::vector<Punkt>& widerstand) {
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
        m_Pfad = m_Ordner.Schreibe("test.pro", text);
    }
    const std::string& Pfad() const { return m_Pfad; }

private:
    testhilfen::Profilordner m_Ordner{"ruvek-kennlinien"};
    std::string m_Pfad;
};

// The view's state. The record is the example design windrad500.rvk (NACA 4412 with polars
// over +-90 degrees) unless a test changes it.
struct Werkbank : testhilfen::Werkbank {
    Werkbank() { OeffneBeispiel("windrad500.rvk"); }
    std::unique_ptr<CBerechneRad> Baue(CDC& flaeche) { return ErzeugeInBeispielen(1, &flaeche); }
    std::unique_ptr<CBerechneRad> Baue() { return ErzeugeInBeispielen(); }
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
