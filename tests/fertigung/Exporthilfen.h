#pragma once

// What the export tests share: the CLI run in-process, files read whole, the CSV table as
// numbers, the DXF read back with dxflib and the checks of a section polygon and an STL mesh.

#include "cli/Befehle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace exporthilfen {

namespace fs = std::filesystem;

struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

inline Ergebnis Cli(const std::vector<std::string>& args) {
    Ergebnis e;
    e.status = RuvekCli(args, e.aus, e.fehler);
    return e;
}

inline std::string LeseDatei(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) {
        namen.insert(e.path().filename().string());
    }
    return namen;
}

// The CSV table as numbers, header checked by the caller.
inline std::vector<std::vector<double>> Zahlen(const std::string& csv, std::string& kopf) {
    std::istringstream zeilen(csv);
    std::getline(zeilen, kopf);
    std::vector<std::vector<double>> tabelle;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::vector<double> werte;
        std::istringstream felder(zeile);
        for (std::string feld; std::getline(felder, feld, ',');) {
            werte.push_back(std::strtod(feld.c_str(), nullptr));
        }
        tabelle.push_back(werte);
    }
    return tabelle;
}

struct Polylinie {
    bool geschlossen = false;
    std::vector<std::array<double, 2>> punkte;
};

// What dxflib reads back, by layer.
struct DxfLeser : DL_CreationAdapter {
    std::set<std::string> ebenen;
    std::map<std::string, std::vector<Polylinie>> linienzuege;
    std::map<std::string, int> linien;
    std::map<std::string, std::vector<std::string>> texte;
    std::string aktuell;

    void addLayer(const DL_LayerData& d) override { ebenen.insert(d.name); }
    void addPolyline(const DL_PolylineData& d) override {
        aktuell = getAttributes().getLayer();
        linienzuege[aktuell].push_back(Polylinie{(d.flags & 1) != 0, {}});
    }
    void addVertex(const DL_VertexData& d) override {
        linienzuege[aktuell].back().punkte.push_back({d.x, d.y});
    }
    void addLine(const DL_LineData&) override { ++linien[getAttributes().getLayer()]; }
    void addText(const DL_TextData& d) override {
        texte[getAttributes().getLayer()].push_back(d.text);
    }
};

inline double Ausdehnung(const Polylinie& p, int achse) {
    double lo = 1e300;
    double hi = -1e300;
    for (const auto& q : p.punkte) {
        lo = std::fmin(lo, q[achse]);
        hi = std::fmax(hi, q[achse]);
    }
    return hi - lo;
}

inline double Flaeche(const Polylinie& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.punkte.size(); ++i) {
        const auto& a = p.punkte[i];
        const auto& b = p.punkte[(i + 1) % p.punkte.size()];
        s += a[0] * b[1] - b[0] * a[1];
    }
    return std::abs(s) / 2;
}

// Edges of a binary STL that do not belong to exactly two triangles, the vertices merged by
// their exact position; -1 when the file is no binary STL.
inline int OffeneKanten(const std::string& stl) {
    if (stl.size() < 84) {
        return -1;
    }
    std::uint32_t dreiecke = 0;
    std::memcpy(&dreiecke, stl.data() + 80, 4);
    if (stl.size() != 84U + 50U * dreiecke) {
        return -1;
    }
    std::map<std::tuple<float, float, float>, int> ecken;
    std::map<std::pair<int, int>, int> kanten;
    for (std::uint32_t t = 0; t < dreiecke; ++t) {
        std::array<int, 3> idx{};
        for (int k = 0; k < 3; ++k) {
            std::array<float, 3> p{};
            std::memcpy(p.data(), stl.data() + 84 + 50 * t + 12 + 12 * k, 12);
            auto [it, neu] = ecken.try_emplace({p[0], p[1], p[2]}, static_cast<int>(ecken.size()));
            idx[k] = it->second;
        }
        for (int k = 0; k < 3; ++k) {
            const int a = idx[k];
            const int b = idx[(k + 1) % 3];
            ++kanten[{std::min(a, b), std::max(a, b)}];
        }
    }
    int offen = 0;
    for (const auto& [kante, anzahl] : kanten) {
        offen += anzahl != 2 ? 1 : 0;
    }
    return offen;
}

// Orientation of c against the line a→b: +1 left, -1 right, 0 on it.
inline int Seite(const std::array<double, 2>& a, const std::array<double, 2>& b,
                 const std::array<double, 2>& c) {
    const double k = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    return (k > 0) - (k < 0);
}

inline bool ZwischenAufLinie(const std::array<double, 2>& a, const std::array<double, 2>& b,
                             const std::array<double, 2>& c) {
    return std::min(a[0], b[0]) <= c[0] && c[0] <= std::max(a[0], b[0]) &&
           std::min(a[1], b[1]) <= c[1] && c[1] <= std::max(a[1], b[1]);
}

// Whether the segments ab and cd meet (touching counts).
inline bool Treffen(const std::array<double, 2>& a, const std::array<double, 2>& b,
                    const std::array<double, 2>& c, const std::array<double, 2>& d) {
    const int s1 = Seite(a, b, c);
    const int s2 = Seite(a, b, d);
    const int s3 = Seite(c, d, a);
    const int s4 = Seite(c, d, b);
    if (s1 != s2 && s3 != s4 && s1 * s2 <= 0 && s3 * s4 <= 0 && !(s1 == 0 && s2 == 0)) {
        return true;
    }
    return (s1 == 0 && ZwischenAufLinie(a, b, c)) || (s2 == 0 && ZwischenAufLinie(a, b, d)) ||
           (s3 == 0 && ZwischenAufLinie(c, d, a)) || (s4 == 0 && ZwischenAufLinie(c, d, b));
}

// The first pair of edges of the closed polygon that meet without being neighbours, as the
// index of the first edge; -1 when the polygon is simple.
inline int ErsteSelbstberuehrung(const Polylinie& p) {
    const std::size_t n = p.punkte.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue; // the closing edge is the first edge's neighbour
            }
            if (Treffen(p.punkte[i], p.punkte[(i + 1) % n], p.punkte[j], p.punkte[(j + 1) % n])) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Column indices of the CSV.
enum Spalte { kLage, kRadius, kTiefe, kTiefeProjiziert, kWinkel, kReynolds, kSchnelllauf };

// Each test in a folder of its own with the 500 W example and its profile.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Vorher = fs::current_path();
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_export_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
        for (const char* name : {"naca4412.pro", "windrad500.rvk"}) {
            fs::copy_file(fs::path(RUVEK_BEISPIELE) / name, m_Ordner / name);
        }
        fs::current_path(m_Ordner);
    }
    void TearDown() override {
        fs::current_path(m_Vorher);
        fs::remove_all(m_Ordner);
    }

    // The export of the example, expected to succeed.
    std::string Exportiere(const std::string& format, std::vector<std::string> weitere = {}) {
        const std::string datei = "blatt." + format;
        std::vector<std::string> args = {"export", "windrad500.rvk",  "--format", format, "-o",
                                         datei,    "--ueberschreiben"};
        args.insert(args.end(), weitere.begin(), weitere.end());
        auto e = Cli(args);
        EXPECT_EQ(e.status, kErfolg) << e.fehler;
        EXPECT_TRUE(e.aus.empty()) << "the file is the output, stdout stays empty";
        return LeseDatei(datei);
    }

    std::vector<std::vector<double>> Tabelle(std::vector<std::string> weitere = {}) {
        std::string kopf;
        return Zahlen(Exportiere("csv", std::move(weitere)), kopf);
    }

    fs::path m_Vorher;
    fs::path m_Ordner;
};

} // namespace exporthilfen
