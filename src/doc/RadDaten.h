#pragma once

// The design record: 480 bytes, also the image of a design file. Every field sits at its file
// offset; reserved bytes and the bytes after a name's terminator are kept as read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kKennung[10] = {'N', 'V', '/', 'Q', 'T', '/', '2', '.', 'X', '\0'};
inline constexpr std::size_t kRadDatenGroesse = 480;
inline constexpr std::size_t kNamenLaenge = 80;

struct RadDaten {
    char m_Kennung[10];
    std::uint8_t m_Reserve1[6];
    double m_Leistung;
    std::int32_t m_AnzahlFluegel;
    std::uint8_t m_Reserve2[4];
    double m_Schnellaufzahl;
    double m_Windgeschwindigkeit;
    double m_Wirkungsgrad;
    double m_Anstellwinkel;
    double m_Auftriebsbeiwert;
    double m_SchnittPosition;
    double m_Gleitzahl;
    double m_Nabe;
    double m_VariationM3a;
    double m_VariationM3b;
    double m_Massstab;
    char m_ProfilDatei[kNamenLaenge];
    std::int32_t m_Methode;
    std::int32_t m_OhneEntwurf;
    std::int32_t m_AnzahlSchnitte;
    std::int32_t m_GrossdruckOben;
    std::int32_t m_GrossdruckUnten;
    std::int32_t m_GrossdruckWeiterOben;
    std::int32_t m_GrossdruckWeiterUnten;
    std::int32_t m_TeilungX;
    std::int32_t m_TeilungY;
    std::int32_t m_Automatik;
    std::int32_t m_NeuBerechnen;
    std::uint8_t m_Reserve3[4];
    double m_MinX;
    double m_MaxX;
    double m_MinY;
    double m_MaxY;
    char m_SchnittDatei[kNamenLaenge];
    double m_EinbauwinkelLin;
    double m_FluegelbreiteLin;
    std::uint8_t m_Reserve4[64];
    std::int32_t m_SchnittSpeichern;
    std::uint8_t m_Reserve5[36];
};

static_assert(sizeof(RadDaten) == kRadDatenGroesse);
static_assert(offsetof(RadDaten, m_Kennung) == 0);
static_assert(offsetof(RadDaten, m_Reserve1) == 10);
static_assert(offsetof(RadDaten, m_Leistung) == 16);
static_assert(offsetof(RadDaten, m_AnzahlFluegel) == 24);
static_assert(offsetof(RadDaten, m_Reserve2) == 28);
static_assert(offsetof(RadDaten, m_Schnellaufzahl) == 32);
static_assert(offsetof(RadDaten, m_Windgeschwindigkeit) == 40);
static_assert(offsetof(RadDaten, m_Wirkungsgrad) == 48);
static_assert(offsetof(RadDaten, m_Anstellwinkel) == 56);
static_assert(offsetof(RadDaten, m_Auftriebsbeiwert) == 64);
static_assert(offsetof(RadDaten, m_SchnittPosition) == 72);
static_assert(offsetof(RadDaten, m_Gleitzahl) == 80);
static_assert(offsetof(RadDaten, m_Nabe) == 88);
static_assert(offsetof(RadDaten, m_VariationM3a) == 96);
static_assert(offsetof(RadDaten, m_VariationM3b) == 104);
static_assert(offsetof(RadDaten, m_Massstab) == 112);
static_assert(offsetof(RadDaten, m_ProfilDatei) == 120);
static_assert(offsetof(RadDaten, m_Methode) == 200);
static_assert(offsetof(RadDaten, m_OhneEntwurf) == 204);
static_assert(offsetof(RadDaten, m_AnzahlSchnitte) == 208);
static_assert(offsetof(RadDaten, m_GrossdruckOben) == 212);
static_assert(offsetof(RadDaten, m_GrossdruckUnten) == 216);
static_assert(offsetof(RadDaten, m_GrossdruckWeiterOben) == 220);
static_assert(offsetof(RadDaten, m_GrossdruckWeiterUnten) == 224);
static_assert(offsetof(RadDaten, m_TeilungX) == 228);
static_assert(offsetof(RadDaten, m_TeilungY) == 232);
static_assert(offsetof(RadDaten, m_Automatik) == 236);
static_assert(offsetof(RadDaten, m_NeuBerechnen) == 240);
static_assert(offsetof(RadDaten, m_Reserve3) == 244);
static_assert(offsetof(RadDaten, m_MinX) == 248);
static_assert(offsetof(RadDaten, m_MaxX) == 256);
static_assert(offsetof(RadDaten, m_MinY) == 264);
static_assert(offsetof(RadDaten, m_MaxY) == 272);
static_assert(offsetof(RadDaten, m_SchnittDatei) == 280);
static_assert(offsetof(RadDaten, m_EinbauwinkelLin) == 360);
static_assert(offsetof(RadDaten, m_FluegelbreiteLin) == 368);
static_assert(offsetof(RadDaten, m_Reserve4) == 376);
static_assert(offsetof(RadDaten, m_SchnittSpeichern) == 440);
static_assert(offsetof(RadDaten, m_Reserve5) == 444);

// The record's fields from and to the little-endian file image.
RadDaten RadDatenAusBytes(const std::uint8_t* bytes);
void RadDatenInBytes(const RadDaten& daten, std::uint8_t* bytes);

// A record with every field at the default of a new document.
RadDaten StandardRadDaten();

// True when the record starts with the ten signature bytes.
bool KennungStimmt(const RadDaten& daten);

// The name fields as UTF-8 (Windows-1252 bytes in the record). A field without a terminator is
// read as its first kNamenLaenge - 1 bytes, so every name read can be set again.
std::string ProfilDateiName(const RadDaten& daten);
std::string SchnittDateiName(const RadDaten& daten);

// Set a name field from UTF-8 and zero the rest of the field. False, with the field unchanged,
// when the text is not valid UTF-8, holds a character that Windows-1252 cannot represent or a
// zero character, or needs kNamenLaenge bytes or more.
bool SetzeProfilDatei(RadDaten& daten, std::string_view utf8);
bool SetzeSchnittDatei(RadDaten& daten, std::string_view utf8);
