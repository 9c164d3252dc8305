#pragma once

// The chart-interval dialog without its widgets: the axis limits (single precision in the
// dialog) and grid divisions, their exchange with the edit texts, and the record's part.

#include "doc/RadDaten.h"
#include "platform/Datenaustausch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kFeldMinX = 1032;
inline constexpr int kFeldMaxX = 1033;
inline constexpr int kFeldMinY = 1034;
inline constexpr int kFeldMaxY = 1035;
inline constexpr int kFeldTeilungX = 1036;
inline constexpr int kFeldTeilungY = 1037;
inline constexpr int kFeldAutomatik = 1038; // check box, the widget's

struct KennlinienWerte {
    std::int32_t m_Automatik = 0; // 0 or 1
    float m_MaxX = 0;
    float m_MaxY = 0;
    float m_MinX = 0;
    float m_MinY = 0;
    std::int32_t m_TeilungX = 0;
    std::int32_t m_TeilungY = 0;
};

KennlinienWerte KennlinienWerteAusRadDaten(const RadDaten& daten);

// The edit fields in their exchange order. Only numbers are refused: the chart itself refuses
// limits it cannot use, with its own message, and divisions of 0 or less draw no grid.
void TauscheKennlinienWerte(CDatenaustausch& dx, KennlinienWerte& werte);

// Stores the seven values (the tick as 0 or 1) and asks for the curves to be recomputed, also
// when nothing changed. The document is not marked modified.
void SpeichereKennlinienWerte(const KennlinienWerte& werte, RadDaten& daten);

// Manual limits as typed into the dialog with "Automatik" unticked, in the order MinX, MaxX,
// MinY, MaxY, TeilungX, TeilungY. Nullopt when all were taken and stored; else the refused
// field, with the record unchanged.
std::optional<Feldfehler> SetzeManuelleIntervalle(RadDaten& daten,
                                                  const std::array<std::string, 6>& texte);
