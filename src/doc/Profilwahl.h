#pragma once

// The profile file a user picked for the data sheet, as a name the profile field can hold:
// the field takes at most kProfilDateiZeichen characters, so a file outside the design's folder
// is named relative to it when that fits, or copied into it when the user agrees.

#include "doc/Datenblattwerte.h"

#include <optional>
#include <string>

// The name for the profile field, or nullopt when the field stays as it was (the copy was
// declined, or could not be made: the reason has been shown). Asks through the message hook
// whether to copy, and before a different file of the same name in the design's folder is
// replaced. pfad relative counts from ordner.
std::optional<std::string> ProfilnameAusWahl(const std::string& pfad, const std::string& ordner);

class CRuvekDoc;

// Makes the profile file at pfad the design's, as if picked in the data sheet and confirmed:
// named (or copied) as ProfilnameAusWahl decides, the design marked modified and its windows
// told. False when the design stays as it was.
bool UebernimmProfil(CRuvekDoc& dokument, const std::string& pfad);
