#pragma once

// The section-count dialog and the section-options dialog without their widgets: their
// values, the exchange with the edit texts and what goes into the record on OK.

#include "doc/RadDaten.h"
#include "platform/Datenaustausch.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int kFeldAnzahlSchnitte = 1039;
inline constexpr int kFeldSchnittPosition = 1030;
inline constexpr int kFeldMassstab = 1047;
inline constexpr int kFeldSchnittSpeichern = 1048; // check box, the widget's
inline constexpr int kFeldSchnittDatei = 1049;

// The complete print draws one section page more than this; a count below 1 gives no step
// from hub to tip at all.
inline constexpr std::int32_t kWenigsteSchnitte = 1;
inline constexpr std::int32_t kMeisteSchnitte = 100;
// The record's name field with its terminating zero.
inline constexpr std::size_t kSchnittDateiZeichen = kNamenLaenge - 1;

inline constexpr const char* kMeldungSchnittDateiFehlt = "Bitte Dateiname für Profildaten angeben!";

struct SchnittAnzahlWerte {
    std::int32_t m_AnzahlSchnitte = 0;
};

SchnittAnzahlWerte SchnittAnzahlAusRadDaten(const RadDaten& daten);
// A whole number from kWenigsteSchnitte to kMeisteSchnitte.
void TauscheSchnittAnzahl(CDatenaustausch& dx, SchnittAnzahlWerte& werte);
void SpeichereSchnittAnzahl(const SchnittAnzahlWerte& werte, RadDaten& daten);

struct SchnittWerte {
    float m_SchnittPosition = 0;
    std::int32_t m_SchnittSpeichern = 0; // 0 or 1
    float m_Massstab = 0;
    std::string m_SchnittDatei; // UTF-8
};

// Position and scale from the record; the export tick is off and the name empty every time.
SchnittWerte SchnittWerteAusRadDaten(const RadDaten& daten);

// The file-name edit is enabled exactly while the export is ticked.
bool SchnittDateiAktiv(std::int32_t schnittSpeichern);

// The edit fields in their exchange order, for the section command and the right-click in the
// section display: any position, a scale above 0, and a file name that fits the record's
// field (stored even when the export is not ticked).
void TauscheSchnittWerte(CDatenaustausch& dx, SchnittWerte& werte);
// The same for the large profile print, which ignores the tick and the file name.
void TauscheGrossdruckWerte(CDatenaustausch& dx, SchnittWerte& werte);

// After OK of the section command or the right-click: with the export ticked and no name,
// shows kMeldungSchnittDateiFehlt and stores nothing (false); else stores position, scale, the
// tick and the name. The document is not marked modified.
bool SpeichereSchnittWerte(const SchnittWerte& werte, RadDaten& daten);
// After OK of the large profile print: position and scale only.
void SpeichereGrossdruckWerte(const SchnittWerte& werte, RadDaten& daten);
