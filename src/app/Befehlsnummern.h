/*
 * Gives the commands distinct compile-time integers, so they can serve as case labels without
 * colliding; a new id must differ from those already here. Being inline, the constants have one
 * definition however many sources include them.
 */
#pragma once

// The command ids of the document window.

namespace befehl {
inline constexpr int kDatenblatt = 130;
inline constexpr int kRad = 2772;
inline constexpr int kFluegel = 2773;
inline constexpr int kFluegelschnitt = 2774;
inline constexpr int kProjektion = 2775;
inline constexpr int kDruckenKomplett = 2776;
inline constexpr int kProfilGrossdruck = 2777;
inline constexpr int kCpKennlinie = 2778;
inline constexpr int kCmKennlinie = 2779;
inline constexpr int kCsKennlinie = 2780;
inline constexpr int kBetriebskennlinien = 2781;
inline constexpr int kAuftrieb = 2782;
inline constexpr int kWiderstand = 2783;
inline constexpr int kDrucken = 57607;
inline constexpr int kDirektDrucken = 57608;
inline constexpr int kSeitenansicht = 57609;
} // namespace befehl
