#pragma once

// A design of the examples with an engine on a recording surface, for the tests of the
// section geometry, the section page and the large print.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"

#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace schnitt_test {

namespace fs = std::filesystem;
using testhilfen::Arbeitsverzeichnis;
using testhilfen::Profilordner;

// A document of the examples and what an engine borrows from the view.
struct Beispiel {
    explicit Beispiel(const std::string& entwurf = "windrad500.rvk") {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        EXPECT_TRUE(m_Dokument.DateiOeffnen(entwurf)) << entwurf;
    }

    // The engine of scale kind 3 (true size), as the view builds it for both section
    // drawings; the profile is read from the examples folder.
    std::unique_ptr<CBerechneRad> Rad(CDC& dc) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        auto rad = ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, &m_Lauf, 0, 3});
        EXPECT_TRUE(rad && rad->IstGueltig());
        return rad;
    }

    RadDaten& Daten() { return m_Dokument.m_Daten; }

    CRuvekDoc m_Dokument;
    ProfilSpeicher m_Speicher;
    Kurvenhalter m_Kurven;
    Programmlauf m_Lauf;
};

inline std::string Inhalt(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// The points of a profile file's two contours, read here on their own (not by the program's
// reader), counted from 1 like the program's arrays.
struct Konturen {
    std::vector<Punkt> m_Oben{{0, 0}};
    std::vector<Punkt> m_Unten{{0, 0}};
};

inline Konturen LeseKonturen(const fs::path& pfad) {
    std::ifstream datei(pfad);
    std::string zeile;
    std::getline(datei, zeile);
    if (!zeile.empty() && zeile[0] == '*') {
        std::getline(datei, zeile);
    }
    int a = 0;
    int b = 0;
    std::sscanf(zeile.c_str(), "a=%d b=%d", &a, &b);
    Konturen k;
    for (int i = 0; i < a + b && std::getline(datei, zeile); ++i) {
        Punkt p{};
        std::istringstream(zeile) >> p.x >> p.y;
        (i < a ? k.m_Oben : k.m_Unten).push_back(p);
    }
    return k;
}

} // namespace schnitt_test
