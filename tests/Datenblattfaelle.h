#pragma once

// Entries typed into the data sheet and confirmed with OK, and what must come of them. The
// dialog's tests type them into the widgets, the command line's tests pass them as FELD=WERT:
// one table, so that the dialog and ruvek-cli cannot disagree.

#include "doc/RadDaten.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datenblattfaelle {

// Where a case starts: the example design of examples/ (the optimal blade, button 0; hub 0.1;
// both variation fields 0), or a new design (all numbers 0 but the linearisations 0.5, no
// method, no profile name).
enum class Basis { Beispiel500, NeuerEntwurf };
inline constexpr const char* kBeispiel = "windrad500.rvk";

// A field by the dialog member's name without "m_" and the text typed into it; for
// "Vereinfachung" the index of the method button chosen.
struct Eingabe {
    const char* feld;
    std::string text;
};

// A record field (the member's name without "m_") and the value it must hold after OK.
struct Wert {
    const char* feld;
    double wert;
};

struct Fall {
    const char* name;
    Basis basis;
    std::vector<Eingabe> eingaben;
    // The outcome: a field that the exchange refuses, with its message ...
    const char* verweigertesFeld;
    const char* verweigerung;
    // ... or the number of the first broken rule's message ...
    int regel;
    // ... or, when neither, the stored record (and its profile name unless nullptr).
    std::vector<Wert> gespeichert;
    const char* profilDatei;
};

// The entries that make a new design pass every rule but the choice of a method.
inline std::vector<Eingabe> NeuerEntwurf(std::vector<Eingabe> mehr) {
    std::vector<Eingabe> e = {
        {"Leistung", "500"},          {"AnzahlFluegel", "3"},  {"Schnellaufzahl", "6"},
        {"Windgeschwindigkeit", "8"}, {"Wirkungsgrad", "0.5"}, {"Anstellwinkel", "5"},
        {"Auftriebsbeiwert", "1"},    {"Nabe", "0.2"},         {"ProfilDatei", "naca4412.pro"},
    };
    e.insert(e.end(), mehr.begin(), mehr.end());
    return e;
}

inline constexpr const char* kKeineZahl = "Geben Sie eine Zahl ein.";

inline const std::vector<Fall>& Faelle() {
    using B = Basis;
    static const std::vector<Fall> faelle = {
        {"NurBestaetigt",
         B::Beispiel500,
         {{"Vereinfachung", "0"}},
         nullptr,
         nullptr,
         0,
         {{"Leistung", 500}, {"Auftriebsbeiwert", 1.0099999904632568}, {"Methode", 1}},
         "naca4412.pro"},
        {"AuftriebUndLeistungNullMeldenDenAuftrieb",
         B::Beispiel500,
         {{"Leistung", "0"}, {"Auftriebsbeiwert", "0"}},
         nullptr,
         nullptr,
         10,
         {},
         nullptr},
        {"VariationOhneMethode3Geht",
         B::Beispiel500,
         {{"VariationM3a", "5.0"}, {"VariationM3b", "5"}, {"Vereinfachung", "2"}},
         nullptr,
         nullptr,
         0,
         {{"VariationM3a", 5}, {"VariationM3b", 5}, {"Methode", 3}},
         nullptr},
        {"VariationMitMethode3",
         B::Beispiel500,
         {{"VariationM3a", "5.0"}, {"VariationM3b", "0.6"}, {"Vereinfachung", "3"}},
         nullptr,
         nullptr,
         7,
         {},
         nullptr},
        {"ZweiteVariationMitMethode3",
         B::Beispiel500,
         {{"VariationM3a", "0.3"}, {"VariationM3b", "5"}, {"Vereinfachung", "3"}},
         nullptr,
         nullptr,
         8,
         {},
         nullptr},
        {"Methode3MitVariationen",
         B::Beispiel500,
         {{"VariationM3a", "0.3"}, {"VariationM3b", "0,6"}, {"Vereinfachung", "3"}},
         nullptr,
         nullptr,
         0,
         {{"VariationM3a", 0.30000001192092896},
          {"VariationM3b", 0.60000002384185791},
          {"Methode", 4}},
         nullptr},
        {"NabeEinsVerweigert", B::Beispiel500, {{"Nabe", "1"}}, nullptr, nullptr, 6, {}, nullptr},
        {"NabeAnderthalb", B::Beispiel500, {{"Nabe", "1.5"}}, nullptr, nullptr, 6, {}, nullptr},
        {"GrenzenVonEinsGehen",
         B::Beispiel500,
         {{"FluegelbreiteLin", "1"}, {"EinbauwinkelLin", "1.0"}, {"Wirkungsgrad", "1"}},
         nullptr,
         nullptr,
         0,
         {{"FluegelbreiteLin", 1}, {"EinbauwinkelLin", 1}, {"Wirkungsgrad", 1}},
         nullptr},
        {"GleitzahlNull", B::Beispiel500, {{"Gleitzahl", "0"}}, nullptr, nullptr, 11, {}, nullptr},
        {"WirkungsgradVorGleitzahl",
         B::Beispiel500,
         {{"Gleitzahl", "0"}, {"Wirkungsgrad", "0"}},
         nullptr,
         nullptr,
         5,
         {},
         nullptr},
        {"NeuerEntwurfGleitzahlVorMethode",
         B::NeuerEntwurf,
         NeuerEntwurf({}),
         nullptr,
         nullptr,
         11,
         {},
         nullptr},
        {"NeuerEntwurfOhneMethode",
         B::NeuerEntwurf,
         NeuerEntwurf({{"Gleitzahl", "60"}}),
         nullptr,
         nullptr,
         12,
         {},
         nullptr},
        {"NeuerEntwurfOptimal",
         B::NeuerEntwurf,
         NeuerEntwurf({{"Gleitzahl", "60"}, {"Vereinfachung", "0"}}),
         nullptr,
         nullptr,
         0,
         {{"Leistung", 500},
          {"AnzahlFluegel", 3},
          {"Gleitzahl", 60},
          {"Nabe", 0.20000000298023224},
          {"Methode", 1}},
         "naca4412.pro"},
        {"ZehntelInEinfacherGenauigkeit",
         B::Beispiel500,
         {{"Wirkungsgrad", "0.1"}},
         nullptr,
         nullptr,
         0,
         {{"Wirkungsgrad", 0.10000000149011612}},
         nullptr},
        {"Dezimalkomma",
         B::Beispiel500,
         {{"Schnellaufzahl", "6,5"}, {"Nabe", "0,25"}, {"Anstellwinkel", "-2,5e-1"}},
         nullptr,
         nullptr,
         0,
         {{"Schnellaufzahl", 6.5}, {"Nabe", 0.25}, {"Anstellwinkel", -0.25}},
         nullptr},
        {"TausendertrennerVerweigert",
         B::Beispiel500,
         {{"Leistung", "1,000.5"}},
         "Leistung",
         kKeineZahl,
         0,
         {},
         nullptr},
        {"KeineZahl",
         B::Beispiel500,
         {{"Windgeschwindigkeit", "acht"}},
         "Windgeschwindigkeit",
         kKeineZahl,
         0,
         {},
         nullptr},
        {"FluegelzahlNichtGanz",
         B::Beispiel500,
         {{"AnzahlFluegel", "3.5"}},
         "AnzahlFluegel",
         "Geben Sie eine ganze Zahl ein.",
         0,
         {},
         nullptr},
        {"ProfilnameZuLang",
         B::Beispiel500,
         {{"ProfilDatei", std::string(27, 'p') + ".pro"}},
         "ProfilDatei",
         "Geben Sie nicht mehr als 30 Zeichen ein.",
         0,
         {},
         nullptr},
        {"ProfilnameDreissigZeichen",
         B::Beispiel500,
         {{"ProfilDatei", "profile/windkanal/ä_2415xy.pro"}},
         nullptr,
         nullptr,
         0,
         {},
         "profile/windkanal/ä_2415xy.pro"},
        {"ProfilnameAusserhalbCp1252",
         B::Beispiel500,
         {{"ProfilDatei", "a→b.pro"}},
         "ProfilDatei",
         "Geben Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252) ein.",
         0,
         {},
         nullptr},
        {"KeinProfilname", B::Beispiel500, {{"ProfilDatei", ""}}, nullptr, nullptr, 9, {}, nullptr},
        {"AustauschVorRegeln",
         B::Beispiel500,
         {{"Auftriebsbeiwert", "0"}, {"Leistung", "x"}},
         "Leistung",
         kKeineZahl,
         0,
         {},
         nullptr},
        {"ErstesFeldDesAustauschs",
         B::Beispiel500,
         {{"Leistung", "x"}, {"Anstellwinkel", "y"}},
         "Anstellwinkel",
         kKeineZahl,
         0,
         {},
         nullptr},
        {"Methode5",
         B::Beispiel500,
         {{"Vereinfachung", "5"}},
         nullptr,
         nullptr,
         0,
         {{"Methode", 6}},
         nullptr},
    };
    return faelle;
}

// The record field of that name as a number (the blade count and method as well).
inline double Feldwert(const RadDaten& d, std::string_view feld) {
    struct Feld {
        const char* name;
        double RadDaten::*zahl;
        std::int32_t RadDaten::*ganzzahl;
    };
    static const Feld felder[] = {
        {"Leistung", &RadDaten::m_Leistung, nullptr},
        {"AnzahlFluegel", nullptr, &RadDaten::m_AnzahlFluegel},
        {"Schnellaufzahl", &RadDaten::m_Schnellaufzahl, nullptr},
        {"Windgeschwindigkeit", &RadDaten::m_Windgeschwindigkeit, nullptr},
        {"Wirkungsgrad", &RadDaten::m_Wirkungsgrad, nullptr},
        {"Anstellwinkel", &RadDaten::m_Anstellwinkel, nullptr},
        {"Auftriebsbeiwert", &RadDaten::m_Auftriebsbeiwert, nullptr},
        {"Gleitzahl", &RadDaten::m_Gleitzahl, nullptr},
        {"Nabe", &RadDaten::m_Nabe, nullptr},
        {"VariationM3a", &RadDaten::m_VariationM3a, nullptr},
        {"VariationM3b", &RadDaten::m_VariationM3b, nullptr},
        {"EinbauwinkelLin", &RadDaten::m_EinbauwinkelLin, nullptr},
        {"FluegelbreiteLin", &RadDaten::m_FluegelbreiteLin, nullptr},
        {"Methode", nullptr, &RadDaten::m_Methode},
        {"NeuBerechnen", nullptr, &RadDaten::m_NeuBerechnen},
    };
    for (const Feld& f : felder) {
        if (feld == f.name) {
            return f.zahl != nullptr ? d.*f.zahl : d.*f.ganzzahl;
        }
    }
    return -99999; // no such field: no expected value matches
}

} // namespace datenblattfaelle
